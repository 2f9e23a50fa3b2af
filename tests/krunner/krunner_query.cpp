// krunner-query: KDE's search, as Plasma runs it, without Plasma. Loads every
// runner KRunner's own library finds (KRunner::RunnerManager, the library
// behind Plasma's search and the krunner window), asks each query, and
// prints one JSON line: the runners found and loaded, and for each query the
// given runner's matches in the order KRunner ranks them, [text, subtext].
//
//   krunner-query [--run] RUNNER-ID QUERY...
//
// --run then runs the last query's first match, as a click in the list
// does, and waits to be stopped: the runner's answer comes in its own time
// (for a D-Bus runner, a call KRunner does not wait for).
#include <KPluginMetaData>
#include <KRunner/AbstractRunner>
#include <KRunner/QueryMatch>
#include <KRunner/RunnerManager>
#include <QByteArray>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// A query that takes longer has lost its runner, not its way.
const int query_timeout_ms = 30000;

struct Options {
    bool run = false;
    QString runner_id;
    QStringList queries;
};

std::optional<Options> options_of(QStringList arguments) {
    Options options;
    if (!arguments.isEmpty() && arguments.first() == QStringLiteral("--run")) {
        options.run = true;
        arguments.removeFirst();
    }
    if (arguments.size() < 2) {
        return std::nullopt;
    }
    options.runner_id = arguments.takeFirst();
    options.queries = arguments;
    return options;
}

QJsonArray runners_found() {
    QJsonArray ids;
    for (const KPluginMetaData& plugin : KRunner::RunnerManager::runnerMetaDataList()) {
        ids.append(plugin.pluginId());
    }
    return ids;
}

QJsonArray runners_loaded(const KRunner::RunnerManager& manager) {
    QJsonArray ids;
    for (const KRunner::AbstractRunner* runner : manager.runners()) {
        ids.append(runner->id());
    }
    return ids;
}

// The runner's matches for the query, once every runner has answered.
std::optional<QList<KRunner::QueryMatch>> matches_for(KRunner::RunnerManager& manager,
                                                      const QString& query,
                                                      const QString& runner_id) {
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    QObject::connect(&manager, &KRunner::RunnerManager::queryFinished, &loop,
                     [&loop] { loop.exit(0); });
    manager.launchQuery(query);
    timeout.start(query_timeout_ms);
    if (loop.exec() != 0) {
        return std::nullopt;
    }
    QList<KRunner::QueryMatch> matches;
    for (const KRunner::QueryMatch& match : manager.matches()) {
        if (match.runner() != nullptr && match.runner()->id() == runner_id) {
            matches.append(match);
        }
    }
    return matches;
}

QJsonArray texts_of(const QList<KRunner::QueryMatch>& matches) {
    QJsonArray texts;
    for (const KRunner::QueryMatch& match : matches) {
        texts.append(QJsonArray{match.text(), match.subtext()});
    }
    return texts;
}

void print_line(const QJsonObject& object) {
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).append('\n').constData(),
               stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const auto options = options_of(QGuiApplication::arguments().mid(1));
    if (!options) {
        std::fputs("usage: krunner-query [--run] RUNNER-ID QUERY...\n", stderr);
        return 2;
    }
    KRunner::RunnerManager manager;
    QJsonArray answers;
    QList<KRunner::QueryMatch> last;
    for (const QString& query : options->queries) {
        const auto matches = matches_for(manager, query, options->runner_id);
        if (!matches) {
            std::fprintf(stderr, "krunner-query: no answer to \"%s\" within %d s\n",
                         query.toUtf8().constData(), query_timeout_ms / 1000);
            return EXIT_FAILURE;
        }
        answers.append(texts_of(*matches));
        last = *matches;
    }
    print_line({{QStringLiteral("found"), runners_found()},
                {QStringLiteral("loaded"), runners_loaded(manager)},
                {QStringLiteral("matches"), answers}});
    if (!options->run) {
        return EXIT_SUCCESS;
    }
    if (last.isEmpty()) {
        std::fputs("krunner-query: nothing to run\n", stderr);
        return EXIT_FAILURE;
    }
    manager.run(last.first());
    return QGuiApplication::exec();
}
