#include "laboratory/laboratory.h"
#include "platform/error.h"
#include "platform/settings.h"
#include "store/developer_mode.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <iostream>

int main(int argc, char** argv) {
    using namespace ostralim;
    const QCoreApplication application(argc, argv);

    const QString usualFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/ostralim";
    const QCommandLineOption lab("lab", "The laboratory folder (" + usualFolder + ").", "DIR", usualFolder);
    const QCommandLineOption project("project", "The project to open (the sample, BEISPIEL).", "NAME");
    const QCommandLineOption operatorName("operator", "The operator that the result pages name.", "NAME");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Prepares a laboratory folder and prints the path of the program in it.");
    parser.addOptions({lab, project, operatorName});
    parser.addHelpOption();
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        parser.showHelp(EXIT_FAILURE);
    const auto given = [&](const QCommandLineOption& option) {
        return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
    };

    try {
        const Laboratory laboratory(parser.value(lab));
        laboratory.prepare(BENUTZER(), given(project), given(operatorName));
        const QString executable = laboratory.refreshProgramFiles(QCoreApplication::applicationDirPath());
        setDATENBANKPFAD(laboratory.databaseFolder());
        if (isDeveloperMode(laboratory.programFolder()))
            std::cerr << "The folder's path contains \"source\": the program opens " << developerProject
                      << " in developer mode.\n";
        std::cout << executable.toStdString() << '\n';
    } catch (const Error& failure) {
        std::cerr << "ostralim-lab: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
