#include "program.h"

#include "forms/desktophost.h"
#include "shell/desktopshell.h"

int main(int, char* argv[])
{
    Forms::DesktopHost host(argv[0]);
    Desktop::DesktopShell shell;
    App::Program program(host, shell);
    program.start();
    return host.runMessageLoop();
}
