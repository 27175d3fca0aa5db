// Base Convertor: one 64-bit value shown at once in hexadecimal, decimal, octal and binary, and
// as its little- and big-endian bytes.

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>

#include "base_row.h"
#include "number_text.h"
#include "radix_math.h"

namespace {

class RadixWindow : public QWidget {
  public:
    // The connections come before the input is set to "0", so that setText already fills the six
    // forms.
    RadixWindow() {
        setWindowTitle(QStringLiteral("Base Convertor"));
        auto* pLayout = new QFormLayout(this);
        pLayout->addRow(QStringLiteral("Enter in:"), m_pBases);
        pLayout->addRow(QStringLiteral("&Value:"), &m_editValue);
        const char* const formNames[] = {
            "Hex:", "Dec:", "Oct:", "Bin:", "Little-endian:", "Big-endian:"};
        // formNames and the pointer array in Convert list the six forms in the same order.
        for (std::size_t i = 0; i < m_forms.size(); ++i) {
            m_forms[i].setReadOnly(true);
            pLayout->addRow(QString::fromLatin1(formNames[i]), &m_forms[i]);
        }
        pLayout->addRow(&m_message);
        connect(&m_editValue, &QLineEdit::textChanged, this, [this] { Convert(); });
        m_pBases->OnChange([this](Base before, Base now) { Rebase(before, now); });
        m_editValue.setText(QStringLiteral("0"));
    }

  private:
    Base CurrentBase() const { return m_pBases->Current(); }

    /// Rewrites the input in the newly chosen base, so the value stays what it was.
    void Rebase(Base before, Base now) {
        RewriteInBase(m_editValue, before, now);
        Convert();
    }

    // Text that does not parse yields a default RadixForms whose strings are all empty, so all six
    // fields are blanked; valid text clears the message.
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

    BaseRow* m_pBases = new BaseRow(this);
    QLineEdit m_editValue;
    std::array<QLineEdit, 6> m_forms;
    QLabel m_message;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    RadixWindow window;
    window.show();
    return QApplication::exec();
}
