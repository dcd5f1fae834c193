#include "program.h"

#include "forms/desktophost.h"
#include "shell/desktopshell.h"

int main(int, char* argv[])
{
    // The sound server's answers come through GLib's main loop, which Qt runs unless this is set.
    qunsetenv("QT_NO_GLIB");
    Forms::DesktopHost host(argv[0]);
    Desktop::DesktopShell shell;
    App::Program program(host, shell);
    program.start();
    return host.runMessageLoop();
}
