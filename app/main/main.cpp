// zenvok: the Persian Nastaliq typesetter. Takes an optional document path.
#include "app/my_app.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QStringList arguments = application.arguments();
    arguments.removeFirst();
    if (!theApp.InitInstance(arguments)) {
        theApp.ExitInstance();
        return 1;
    }
    const int code = QApplication::exec();
    theApp.ExitInstance();
    return code;
}
