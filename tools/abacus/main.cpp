// Hex Calculator: integer arithmetic and bitwise operations on 64-bit values, entered in one
// base and shown in all four.

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>

#include "abacus_math.h"
#include "base_row.h"
#include "number_text.h"

namespace {

// The combo box gets its entries in this order, so Recalculate can read the chosen operation as
// kOps[currentIndex].
constexpr std::array<AbacusOp, 12> kOps = {
    AbacusOp::Add,       AbacusOp::Subtract,   AbacusOp::Multiply, AbacusOp::Divide,
    AbacusOp::Remainder, AbacusOp::And,        AbacusOp::Or,       AbacusOp::Xor,
    AbacusOp::ShiftLeft, AbacusOp::ShiftRight, AbacusOp::Not,      AbacusOp::Negate};

class AbacusWindow : public QWidget {
  public:
    AbacusWindow() {
        setWindowTitle(QStringLiteral("Hex Calculator"));
        auto* pLayout = new QFormLayout(this);

        pLayout->addRow(QStringLiteral("Enter in:"), m_pBases);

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

        // The signals are connected before the inputs are set to "0", so those setText calls
        // already fill the results.
        connect(&m_editA, &QLineEdit::textChanged, this, [this] { Recalculate(); });
        connect(&m_editB, &QLineEdit::textChanged, this, [this] { Recalculate(); });
        connect(&m_ops, &QComboBox::currentIndexChanged, this, [this] { Recalculate(); });
        // BaseRow stores the new choice before calling this, so CurrentBase already returns now
        // while the inputs are rewritten.
        m_pBases->OnChange([this](Base before, Base now) { Rebase(before, now); });
        m_editA.setText(QStringLiteral("0"));
        m_editB.setText(QStringLiteral("0"));
    }

  private:
    Base CurrentBase() const { return m_pBases->Current(); }

    /// Rewrites both inputs in the newly chosen base, so the values stay what they were.
    void Rebase(Base before, Base now) {
        RewriteInBase(m_editA, before, now);
        RewriteInBase(m_editB, before, now);
        Recalculate();
    }

    // Reads both inputs in the chosen base and shows the result in all four bases. An unparsable
    // input is reported before a division by zero, and either one empties all four result fields.
    // Hex A "10", B "0" with "/" gives "Division by zero.".
    void Recalculate() {
        const AbacusOp op = kOps[static_cast<std::size_t>(m_ops.currentIndex())];
        m_editB.setEnabled(!IsUnary(op));
        const auto a = ParseNumber(m_editA.text().toStdString(), CurrentBase());
        // A unary operation ignores B, so B counts as 0 and its edit is disabled.
        const auto b = IsUnary(op) ? std::optional<std::uint64_t>(0)
                                   : ParseNumber(m_editB.text().toStdString(), CurrentBase());
        std::optional<std::uint64_t> result;
        if (!a || !b)
            m_message.setText(QStringLiteral("Enter 64-bit values in the chosen base."));
        else if (!(result = Calculate(op, *a, *b)))
            m_message.setText(QStringLiteral("Division by zero."));
        else
            m_message.clear();
        // ALL_BASES runs Hex, Dec, Oct, Bin, the same order as the result labels.
        for (std::size_t i = 0; i < 4; ++i) {
            m_results[i].setText(
                result ? QString::fromStdString(FormatNumber(*result, ALL_BASES[i])) : QString());
        }
    }

    // A child of this window, created when the members are initialized, so it exists before the
    // constructor body adds it to the layout.
    BaseRow* m_pBases = new BaseRow(this);
    QLineEdit m_editA;
    QComboBox m_ops;
    QLineEdit m_editB;
    std::array<QLineEdit, 4> m_results;
    QLabel m_message;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    AbacusWindow window;
    window.show();
    return QApplication::exec();
}
