#include "tl_regular_file.h"

#include "tl_log_line.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool OpenRegularFile(QFile *file, const QString &path, QIODevice::OpenMode mode)
{
    if (path.isEmpty())
        return false;
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        TL_LOG_WARN << "not a regular file, left alone:" << path;
        return false;
    }
    // A regular file never blocks; reads then behave as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file->setFileName(path);
    if (!file->open(fd, mode | QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *content)
{
    content->clear();
    QFile file;
    if (!OpenRegularFile(&file, path))
        return false;
    // A file that grew past its size while read is refused as well.
    const qint64 size = file.size();
    QByteArray bytes = size > maxBytes ? QByteArray() : file.read(size);
    if (size > maxBytes || !file.read(1).isEmpty()) {
        TL_LOG_WARN << "file larger than" << maxBytes << "bytes refused:" << path;
        return false;
    }
    if (file.error() != QFileDevice::NoError)
        return false;
    *content = bytes;
    return true;
}
