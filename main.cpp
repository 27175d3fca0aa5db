// Reads the command line, picks the Qt backend and runs the application.

#include <string>
#include <vector>

#include "app/editor_app.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_command_line.h"

int main(int argc, char** argv) {
    const CommandLineRequest request = ParseCommandLineRequest(argc, argv);
    if (request.nExitCode)
        return *request.nExitCode;
    QtBackend backend(argc, argv);
    CEditorApp app(backend);
    // The files follow "--", so a name that begins with '-' stays a name.
    std::vector<const char*> args = {argv[0], "--"};
    for (const std::string& strFile : request.files)
        args.push_back(strFile.c_str());
    return app.Run(static_cast<int>(args.size()), args.data());
}
