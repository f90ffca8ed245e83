#pragma once

#include <QObject>

#include <functional>

enum TShowWindow : quint8 {
    swHide,
    swMaximize,
    swMinimize,
    swRestore,
    swShow,
    swShowDefault,
    swShowMaximized,
    swShowMinimized,
    swShowMinNoActive,
    swShowNA,
    swShowNoActivate,
    swShowNormal,
};

/// The show code of each TShowWindow. It has no effect on this platform.
inline constexpr qint32 ShowWindowValues[] = {0, 3, 6, 9, 5, 10, 3, 2, 7, 8, 4, 1};

// The exit codes that come from the runner. A child's own never exceed 255.
inline constexpr quint32 ExitTimedOut = 259;
inline constexpr quint32 ExitKilled = 0xFFFF'FFFE;
inline constexpr quint32 ExitNotStarted = 0xFFFF'FFFF;

using TProcessEvent = std::function<void(QObject* Sender, quint32 ExitCode)>;

/// Runs a command line as a child process, on a worker thread.
class TProcess : public QObject
{
public:
    using QObject::QObject;

    QString Command;   ///< see CommandLine.h
    QString Directory; ///< empty: the current folder
    TShowWindow ShowWindow = swShowNormal;
    bool Wait = false;    ///< wait for the child, then call OnFinished
    qint32 TimeoutMS = 0; ///< then the child is killed; 0 or less: no limit

    /// Called on the worker thread, also when the child cannot be started. What it throws is dropped.
    /// Afterwards the worker posts an event, so a main thread that waits for events wakes up.
    TProcessEvent OnFinished;

    /// Trims `Directory`, starts a worker and returns at once. Call it on the main thread.
    /// The worker has copies of the properties and needs nothing of this object any more.
    void Execute();
};
