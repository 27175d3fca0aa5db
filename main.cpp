// Picks the Qt backend and runs the application.

#include "app/editor_app.h"
#include "platform/qt/qt_backend.h"

int main(int argc, char** argv) {
    QtBackend backend(argc, argv);
    CEditorApp app(backend);
    return app.Run(argc, argv);
}
