/*
 * Parses the command line before the desktop application exists. A short-lived core application
 * supplies the names that help and version print, and the argument list. The toolkit's own options
 * are stripped so the parser does not reject them. The result carries either an exit code for an
 * error, help or version, or the files to open.
 */
#include "platform/qt/qt_command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

const char* const kVersion = OCTOPAD_VERSION;

/// The toolkit's own options, which the desktop application takes out of the arguments later.
const QStringList kToolkitOptionsWithValue = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",  "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-session",       "-display", "-geometry",
    "-style",       "-stylesheet",         "-title",         "-name"};
const QStringList kToolkitFlags = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

/// The arguments without the toolkit's own options (and their values) before "--".
QStringList WithoutToolkitOptions(const QStringList& args) {
    QStringList kept;
    // Filtering stops at the first "--", which is itself kept, so everything after it reaches the
    // parser unchanged.
    bool bOptions = true;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (bOptions && arg == QLatin1String("--"))
            bOptions = false;
        // Index 0 is the program name and is never dropped. An option taking a value also skips
        // the next argument, so "prog -style fusion a.bin" keeps "prog a.bin". Such an option at
        // the very end simply ends the loop.
        if (bOptions && i > 0 && kToolkitOptionsWithValue.contains(arg)) {
            ++i;
            continue;
        }
        if (bOptions && i > 0 &&
            (kToolkitFlags.contains(arg) || arg.startsWith(QLatin1String("-style=")) ||
             arg.startsWith(QLatin1String("-stylesheet="))))
            continue;
        kept.push_back(arg);
    }
    return kept;
}

}  // namespace

CommandLineRequest ParseCommandLineRequest(int argc, char** argv) {
    CommandLineRequest request;
    QStringList args;
    {
        // The application object is needed for the names help shows; it goes before the
        // desktop one is created.
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("octopad"));
        QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
        args = WithoutToolkitOptions(QCoreApplication::arguments());
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("View and patch the raw bytes of files in place. Each FILE opens in a "
                       "window of its own; a file that cannot be read is passed over."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A file to open."),
                                 QStringLiteral("[FILE...]"));
    if (!parser.parse(args)) {
        std::fprintf(stderr, "octopad: %s\nTry 'octopad --help' for more information.\n",
                     qPrintable(parser.errorText()));
        // A parse failure ends with exit code 2 and no files; help and version below end with 0.
        request.nExitCode = 2;
        return request;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        request.nExitCode = 0;
        return request;
    }
    if (parser.isSet(version)) {
        std::printf("octopad %s\n", kVersion);
        request.nExitCode = 0;
        return request;
    }
    for (const QString& file : parser.positionalArguments())
        request.files.push_back(file.toLocal8Bit().toStdString());
    return request;
}
