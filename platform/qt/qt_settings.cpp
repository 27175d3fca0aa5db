// Settings: integers under "Section/key" in the native QSettings store of the organisation and
// application (~/.config/<organisation>/<application>.conf).

#include <QSettings>
#include <QVariant>

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_convert.h"

namespace {

// The slash puts the key in a QSettings group named by the section, for example "Window" and
// "Width" give "Window/Width".
QString KeyOf(const std::string& strSection, const std::string& strKey) {
    return ToQString(strSection) + QLatin1Char('/') + ToQString(strKey);
}

}  // namespace

QSettings& QtBackend::Settings() {
    // Created on first use with QSettings' default constructor, which takes its organisation and
    // application names from QCoreApplication.
    if (!m_pSettings)
        m_pSettings = std::make_unique<QSettings>();
    return *m_pSettings;
}

void QtBackend::SetSettingsPath(const std::string& strOrganisation,
                                const std::string& strApplication) {
    // Replaces any store made before, so later reads and writes use the named one.
    m_pSettings =
        std::make_unique<QSettings>(ToQString(strOrganisation), ToQString(strApplication));
}

int QtBackend::GetProfileInt(const std::string& strSection, const std::string& strKey,
                             int nDefault) {
    const QVariant value = Settings().value(KeyOf(strSection, strKey));
    if (!value.isValid())
        return nDefault;
    bool bOk = false;
    const int nValue = value.toInt(&bOk);
    // A stored value that is not an integer gives the default as well.
    return bOk ? nValue : nDefault;
}

void QtBackend::WriteProfileInt(const std::string& strSection, const std::string& strKey,
                                int nValue) {
    Settings().setValue(KeyOf(strSection, strKey), nValue);
    // sync writes the value out at once instead of when QSettings is destroyed.
    Settings().sync();
}
