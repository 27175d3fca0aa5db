// Base Convertor: one 64-bit value shown at once in hexadecimal, decimal, octal and binary, and
// as its little- and big-endian bytes.

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <array>

#include "number_text.h"
#include "radix_math.h"

namespace {

constexpr std::array<Base, 4> kBases = {Base::Hex, Base::Dec, Base::Oct, Base::Bin};

class RadixWindow : public QWidget {
  public:
    RadixWindow() {
        setWindowTitle(QStringLiteral("Base Convertor"));
        auto* pLayout = new QFormLayout(this);
        auto* pBaseRow = new QWidget(this);
        auto* pBaseLayout = new QGridLayout(pBaseRow);
        pBaseLayout->setContentsMargins(0, 0, 0, 0);
        const char* const names[] = {"&Hex", "&Dec", "&Oct", "&Bin"};
        for (int i = 0; i < 4; ++i) {
            auto* pRadio = new QRadioButton(QString::fromLatin1(names[i]), pBaseRow);
            m_bases.addButton(pRadio, i);
            pBaseLayout->addWidget(pRadio, 0, i);
        }
        m_bases.button(0)->setChecked(true);
        pLayout->addRow(QStringLiteral("Enter in:"), pBaseRow);
        pLayout->addRow(QStringLiteral("&Value:"), &m_editValue);
        const char* const formNames[] = {
            "Hex:", "Dec:", "Oct:", "Bin:", "Little-endian:", "Big-endian:"};
        for (std::size_t i = 0; i < m_forms.size(); ++i) {
            m_forms[i].setReadOnly(true);
            pLayout->addRow(QString::fromLatin1(formNames[i]), &m_forms[i]);
        }
        pLayout->addRow(&m_message);
        connect(&m_editValue, &QLineEdit::textChanged, this, [this] { Convert(); });
        connect(&m_bases, &QButtonGroup::idClicked, this, [this](int nId) { Rebase(nId); });
        m_editValue.setText(QStringLiteral("0"));
    }

  private:
    Base CurrentBase() const { return kBases[static_cast<std::size_t>(m_nBase)]; }

    void Rebase(int nId) {
        const auto value = ParseNumber(m_editValue.text().toStdString(), CurrentBase());
        m_nBase = nId;
        if (value)
            m_editValue.setText(QString::fromStdString(FormatNumber(*value, CurrentBase())));
        Convert();
    }

    void Convert() {
        const auto value = ParseNumber(m_editValue.text().toStdString(), CurrentBase());
        m_message.setText(value ? QString()
                                : QStringLiteral("Enter a 64-bit value in the chosen base."));
        const RadixForms forms = value ? ConvertValue(*value) : RadixForms{};
        const std::array<const std::string*, 6> texts = {
            &forms.strHex, &forms.strDec,          &forms.strOct,
            &forms.strBin, &forms.strLittleEndian, &forms.strBigEndian};
        for (std::size_t i = 0; i < m_forms.size(); ++i)
            m_forms[i].setText(QString::fromStdString(*texts[i]));
    }

    QButtonGroup m_bases;
    QLineEdit m_editValue;
    std::array<QLineEdit, 6> m_forms;
    QLabel m_message;
    int m_nBase = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    RadixWindow window;
    window.show();
    return QApplication::exec();
}
