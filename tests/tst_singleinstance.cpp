// One program per user data folder: the second finds the lock taken and
// brings the first one's window up; a lock left by a crashed program is taken
// over; other folders are independent.
#include "singleinstance.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// All tests share one runtime folder, where the lock and socket files go. They rely on an object's
// destruction freeing its lock, as lockIsFreeAfterTheFirstEnds checks.
class TestSingleInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir runtime;
    // Names the data folder that a lock guards; the lock and socket files themselves go in the
    // runtime folder passed beside it.
    QString folder = QStringLiteral("/home/u/.local/share/q3config");

private slots:
    void secondProgramIsRefusedAndActivatesTheFirst()
    {
        SingleInstance first(folder, runtime.path());
        QVERIFY(first.acquire());
        QCOMPARE(first.problem(), QString());
        // The spy exists before the second object asks, because the request reaches the first
        // object later, through the event loop that wait() runs.
        QSignalSpy activations(&first, &SingleInstance::activationRequested);

        SingleInstance second(folder, runtime.path());
        QVERIFY(!second.acquire());
        // activateRunning returns true once it reaches the first program within 1000 ms; the first
        // object's signal then arrives while the spy waits.
        QVERIFY(second.activateRunning(1000));
        QVERIFY(activations.wait(2000));
        QCOMPARE(activations.count(), 1);
    }

    void sameFolderSpelledTwoWays()
    {
        SingleInstance first(folder, runtime.path());
        QVERIFY(first.acquire());
        // The folder is compared after the .. and the trailing slash are resolved, so this
        // spelling names the same lock.
        SingleInstance second("/home/u/.local/share/../share/q3config/", runtime.path());
        QVERIFY(!second.acquire());
    }

    void otherFolderRunsAlongside()
    {
        SingleInstance first(folder, runtime.path());
        QVERIFY(first.acquire());
        SingleInstance other("/home/v/.local/share/q3config", runtime.path());
        QVERIFY(other.acquire());
    }

    void lockIsFreeAfterTheFirstEnds()
    {
        {
            SingleInstance first(folder, runtime.path());
            QVERIFY(first.acquire());
        }
        SingleInstance next(folder, runtime.path());
        QVERIFY(next.acquire());
        QVERIFY(QFile::exists(next.lockPath()));
    }

    void commandHoldsTheLockWithoutAnswering()
    {
        SingleInstance command(folder, runtime.path());
        // A Command holder takes the lock but answers no activation request, so a window finds the
        // lock taken and activateRunning fails after its 300 ms.
        QVERIFY(command.acquire(SingleInstance::Holder::Command));
        SingleInstance window(folder, runtime.path());
        QVERIFY(!window.acquire());
        QVERIFY(!window.activateRunning(300));
    }

    void windowTakesTheLockOnceTheCommandEnds()
    {
        auto command = std::make_unique<SingleInstance>(folder, runtime.path());
        QVERIFY(command->acquire(SingleInstance::Holder::Command));
        SingleInstance window(folder, runtime.path());
        QVERIFY(!window.acquire());
        // Destroying the command frees the lock, so the window refused a moment ago can now take
        // it and answer activations.
        command.reset();
        QVERIFY(window.acquire());
        QSignalSpy activations(&window, &SingleInstance::activationRequested);
        SingleInstance second(folder, runtime.path());
        QVERIFY(second.activateRunning(1000));
        QVERIFY(activations.wait(2000));
    }

    void nobodyAnswersWithoutAFirstProgram()
    {
        SingleInstance lonely(folder, runtime.path());
        QVERIFY(!lonely.activateRunning(300));
    }

    void crashedProgramsLockAndSocketAreTakenOver()
    {
        SingleInstance probe(folder, runtime.path());
        // A lock file naming a process that has ended, and its socket file.
        QProcess ended;
        // Running the true command to its end gives the id of a process that has ended, which the
        // lock file then names.
        ended.start("true");
        QVERIFY(ended.waitForStarted());
        const qint64 deadPid = ended.processId();
        QVERIFY(ended.waitForFinished());
        QFile lock(probe.lockPath());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The lock file holds the pid, q3config and this host's name, one per line, beside an
        // empty socket file. acquire must take both over, report no problem and then answer
        // activations.
        lock.write(QByteArray::number(deadPid) + "\nq3config\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        QFile socket(probe.socketPath());
        QVERIFY(socket.open(QIODevice::WriteOnly));
        socket.close();

        SingleInstance next(folder, runtime.path());
        QVERIFY(next.acquire());
        QCOMPARE(next.problem(), QString());
        QSignalSpy activations(&next, &SingleInstance::activationRequested);
        SingleInstance second(folder, runtime.path());
        QVERIFY(second.activateRunning(1000));
        QVERIFY(activations.wait(2000));
    }

    void noRuntimeFolderRunsUnguarded()
    {
        // The runtime path names a folder that does not exist. acquire still returns true, so the
        // program runs, and problem() names the lock path it could not create.
        SingleInstance unguarded(folder, runtime.filePath("missing/folder"));
        QVERIFY(unguarded.acquire());
        QCOMPARE(unguarded.problem(), "cannot create " + unguarded.lockPath());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
