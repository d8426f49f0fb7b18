#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <vector>

#include "app/AppIdentity.h"

namespace fs {

namespace {

// What QGuiApplication and its platform plugins take from the command line: accepted here so
// that they still reach it, and left out of the help, which is about the game.
void addQtOptions(QCommandLineParser& parser)
{
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "name"}) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char* name : {"reverse", "nograb", "dograb"}) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
}

}  // namespace

std::optional<int> readCommandLine(int argc, char* argv[])
{
    // The arguments decoded as Qt does, the first one the bare program name, so the usage line
    // reads the same however the game was started. No application object is made for a game
    // that goes on to start: one made and gone before the game's own takes Qt's accessibility
    // with it, and a screen reader then finds no window at all.
    const QByteArray program = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit()
                                        : QByteArrayLiteral("fifty-states");
    std::vector<char*> args(argv, argv + argc);
    if (args.empty())
        args.push_back(nullptr);
    args[0] = const_cast<char*>(program.constData());
    QStringList arguments;
    for (char* a : args)
        arguments << QString::fromLocal8Bit(a);
    setAppIdentity();

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // -platform xcb
    parser.setApplicationDescription(QStringLiteral(
        "A geography game about the fifty United States: find states by name, capital or flag on a\n"
        "map you pan and zoom, or explore their flags, capitals, cities, population and area.\n"
        "One game runs at a time: starting it again brings the running game's window to the front."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    parser.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the game's version and exit."));
    parser.addOption(version);
    addQtOptions(parser);

    const QString name = QString::fromLocal8Bit(program);
    if (!parser.parse(arguments)) {
        fprintf(stderr, "%s: %s Try '%s --help'.\n", qPrintable(name), qPrintable(parser.errorText()),
                qPrintable(name));
        return 2;
    }
    if (parser.isSet(help)) {
        // The usage line names the program of the running application; the process ends here.
        int count = int(args.size());
        QCoreApplication app(count, args.data());
        fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
               qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        fprintf(stderr, "%s: unexpected argument '%s'. Try '%s --help'.\n", qPrintable(name),
                qPrintable(parser.positionalArguments().constFirst()), qPrintable(name));
        return 2;
    }
    return std::nullopt;
}

}  // namespace fs
