// Start-up benchmark: time from process start to the main page's load end,
// for the program (build/bin/zintra, its page server pointed at a local
// server) and for a bare Qt WebEngine window loading the same page, in one
// run, alternating. The page reports its load to the server, so both are
// timed the same way. Goal: the program within 1.5 times the bare window.
// Run under an X display: xvfb-run -a bench_startup [runs]
#include "support/programrun.h"
#include "support/testhttpserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace {
const QByteArray kPage = R"(<!doctype html><html><head><meta charset="utf-8"><title>app</title></head>
<body style="background:#2a6df4"><h1>web application</h1>
<script>window.addEventListener('load', function () { fetch('/seen/loaded'); });</script></body></html>)";

// Milliseconds from start to the page's report; -1 when it never came.
qint64 timeRun(TestHttpServer &server, const QString &program, const QStringList &arguments,
               const QProcessEnvironment &env)
{
    server.clearRequests();
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    const bool loaded = server.waitForRequests(1, 60000, "/seen/loaded");
    const qint64 elapsed = clock.elapsed();
    ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
    }
    return loaded ? elapsed : -1;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    TestHttpServer server;
    if (!server.start())
        return 1;
    server.route("/vocal-remover/*", HttpResponse::text(kPage, "text/html"));
    server.route("/seen/*", HttpResponse::text("ok"));
    server.route("*", HttpResponse::text("{}", "application/json"));

    QTemporaryDir home;
    for (const char *folder : {"config/zintra", "data", "cache", "tmp"})
        QDir().mkpath(home.path() + "/" + folder);
    QJsonObject deployment;
    for (const char *key : {"pageServer", "apiServer", "jsServer", "clientConfigServer", "geolocationServer",
                            "analyticsServer"})
        deployment.insert(key, server.baseUrl());
    QFile file(home.path() + "/config/zintra/deployment.json");
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(deployment).toJson());
    file.close();

    QProcessEnvironment env = ProgramRun::homeEnvironment(home.path());
    env.insert("QT_LOGGING_RULES", "*=false");

    const QString dir = QCoreApplication::applicationDirPath();
    const QString program = dir + "/zintra";
    const QString bare = dir + "/bench_bare_webview";
    const QString page = server.baseUrl() + "/vocal-remover/?device=client";

    // One warm-up each: the first start lays out the settings store and the
    // browser's folders.
    timeRun(server, program, {}, env);
    timeRun(server, bare, {page}, env);
    QList<qint64> programTimes;
    QList<qint64> bareTimes;
    for (int i = 0; i < runs; ++i) {
        programTimes << timeRun(server, program, {}, env);
        bareTimes << timeRun(server, bare, {page}, env);
    }
    const qint64 programMs = median(programTimes);
    const qint64 bareMs = median(bareTimes);
    std::printf("runs: %d\n", runs);
    for (int i = 0; i < runs; ++i)
        std::printf("  run %d: program %lld ms, bare window %lld ms\n", i + 1, programTimes.at(i), bareTimes.at(i));
    std::printf("median: program %lld ms, bare window %lld ms, ratio %.2f (goal <= 1.5)\n", programMs, bareMs,
                bareMs > 0 ? double(programMs) / double(bareMs) : 0.0);
    return programMs > 0 && bareMs > 0 ? 0 : 1;
}
