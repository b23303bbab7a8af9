#pragma once

// What the test process holds of the system, read from /proc.

#include <QDir>
#include <QFile>

#include <malloc.h>
#include <unistd.h>

// Open file descriptors, without the event notifiers of Qt's worker threads:
// those come and go with the threads of its pool.
inline int openFileDescriptors()
{
    const QDir fds(QStringLiteral("/proc/self/fd"));
    int count = 0;
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System)) {
        char target[256] = {};
        const QByteArray link = QFile::encodeName(fds.filePath(fd));
        if (readlink(link.constData(), target, sizeof target - 1) > 0
            && !QByteArray(target).startsWith("anon_inode:"))
            ++count;
    }
    return count;
}

// Resident memory. Free pages that the allocator keeps for later are given
// back first, so that only memory still in use counts.
inline qint64 residentBytes()
{
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        qFatal("no /proc/self/statm");
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}
