// Hex Calculator: integer arithmetic and bitwise operations on 64-bit values, entered in one
// base and shown in all four.

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <array>

#include "abacus_math.h"
#include "number_text.h"

namespace {

constexpr std::array<Base, 4> kBases = {Base::Hex, Base::Dec, Base::Oct, Base::Bin};
constexpr std::array<AbacusOp, 12> kOps = {
    AbacusOp::Add,       AbacusOp::Subtract,   AbacusOp::Multiply, AbacusOp::Divide,
    AbacusOp::Remainder, AbacusOp::And,        AbacusOp::Or,       AbacusOp::Xor,
    AbacusOp::ShiftLeft, AbacusOp::ShiftRight, AbacusOp::Not,      AbacusOp::Negate};

class AbacusWindow : public QWidget {
  public:
    AbacusWindow() {
        setWindowTitle(QStringLiteral("Hex Calculator"));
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

        pLayout->addRow(QStringLiteral("&A:"), &m_editA);
        for (const AbacusOp op : kOps)
            m_ops.addItem(QString::fromStdString(OpSymbol(op)));
        pLayout->addRow(QStringLiteral("&Operation:"), &m_ops);
        pLayout->addRow(QStringLiteral("&B:"), &m_editB);
        const char* const resultNames[] = {"Hex:", "Dec:", "Oct:", "Bin:"};
        for (int i = 0; i < 4; ++i) {
            m_results[static_cast<std::size_t>(i)].setReadOnly(true);
            pLayout->addRow(QString::fromLatin1(resultNames[i]),
                            &m_results[static_cast<std::size_t>(i)]);
        }
        pLayout->addRow(&m_message);

        connect(&m_editA, &QLineEdit::textChanged, this, [this] { Recalculate(); });
        connect(&m_editB, &QLineEdit::textChanged, this, [this] { Recalculate(); });
        connect(&m_ops, &QComboBox::currentIndexChanged, this, [this] { Recalculate(); });
        connect(&m_bases, &QButtonGroup::idClicked, this, [this](int nId) { Rebase(nId); });
        m_editA.setText(QStringLiteral("0"));
        m_editB.setText(QStringLiteral("0"));
    }

  private:
    Base CurrentBase() const { return kBases[static_cast<std::size_t>(m_nBase)]; }

    /// Rewrites both inputs in the newly chosen base, so the values stay what they were.
    void Rebase(int nId) {
        const auto a = ParseNumber(m_editA.text().toStdString(), CurrentBase());
        const auto b = ParseNumber(m_editB.text().toStdString(), CurrentBase());
        m_nBase = nId;
        if (a)
            m_editA.setText(QString::fromStdString(FormatNumber(*a, CurrentBase())));
        if (b)
            m_editB.setText(QString::fromStdString(FormatNumber(*b, CurrentBase())));
        Recalculate();
    }

    void Recalculate() {
        const AbacusOp op = kOps[static_cast<std::size_t>(m_ops.currentIndex())];
        m_editB.setEnabled(!IsUnary(op));
        const auto a = ParseNumber(m_editA.text().toStdString(), CurrentBase());
        const auto b = IsUnary(op) ? std::optional<std::uint64_t>(0)
                                   : ParseNumber(m_editB.text().toStdString(), CurrentBase());
        std::optional<std::uint64_t> result;
        if (!a || !b)
            m_message.setText(QStringLiteral("Enter 64-bit values in the chosen base."));
        else if (!(result = Calculate(op, *a, *b)))
            m_message.setText(QStringLiteral("Division by zero."));
        else
            m_message.clear();
        for (std::size_t i = 0; i < 4; ++i) {
            m_results[i].setText(result ? QString::fromStdString(FormatNumber(*result, kBases[i]))
                                        : QString());
        }
    }

    QButtonGroup m_bases;
    QLineEdit m_editA;
    QComboBox m_ops;
    QLineEdit m_editB;
    std::array<QLineEdit, 4> m_results;
    QLabel m_message;
    int m_nBase = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    AbacusWindow window;
    window.show();
    return QApplication::exec();
}
