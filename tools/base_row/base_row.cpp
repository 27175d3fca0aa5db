/*
 * Builds the row of four base radio buttons the calculator and the convertor share, and remembers
 * which one is chosen. A click stores the new choice first and only then calls the registered
 * callback with the old and new base. RewriteInBase converts an edit's text between bases.
 */
#include "base_row.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <utility>

namespace {

// The labels follow ALL_BASES, so button id i stands for ALL_BASES[i]; the ampersand marks each
// button's keyboard mnemonic.
constexpr std::array<const char*, 4> kNames = {"&Hex", "&Dec", "&Oct", "&Bin"};

}  // namespace

BaseRow::BaseRow(QWidget* pParent) : QWidget(pParent) {
    auto* pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < static_cast<int>(kNames.size()); ++i) {
        auto* pRadio =
            new QRadioButton(QString::fromLatin1(kNames[static_cast<std::size_t>(i)]), this);
        m_group.addButton(pRadio, i);
        pLayout->addWidget(pRadio, 0, i);
    }
    // Hex is checked at the start, matching m_nChosen 0.
    m_group.button(0)->setChecked(true);
    connect(&m_group, &QButtonGroup::idClicked, this, [this](int nId) {
        const Base before = Current();
        m_nChosen = nId;
        // Clicking the button that is already chosen calls nothing.
        if (m_onChange && before != Current())
            m_onChange(before, Current());
    });
}

void RewriteInBase(QLineEdit& edit, Base before, Base now) {
    if (const auto value = ParseNumber(edit.text().toStdString(), before))
        edit.setText(QString::fromStdString(FormatNumber(*value, now)));
}

Base BaseRow::Current() const {
    return ALL_BASES[static_cast<std::size_t>(m_nChosen)];
}

void BaseRow::OnChange(std::function<void(Base before, Base now)> onChange) {
    m_onChange = std::move(onChange);
}
