// Saves that the system refuses: the user is told the system's own reason (a
// full disc, a file-size limit), and a file in a folder where no new file can
// be made is written in place. Each case runs in a child process, which may
// take a mount namespace, a limit or another user of its own.
#include "model/my_doc.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class PageView : public DocumentView {
public:
    explicit PageView(int words)
    {
        for (int w = 0; w < words; ++w) {
            auto word = std::make_unique<Word>();
            word->m_arLetters.push_back(std::make_unique<Letter>());
            page.push_back(std::move(word));
        }
    }
    const Page &documentPage() const override { return page; }
    bool isClean() const override { return false; }
    void setClean(bool) override {}
    Page page;
};

// What the save of a page of `words` one-letter words to path reports ("" when it succeeded).
std::string saveError(const QString &path, int words)
{
    PageView view(words);
    CMyDoc doc;
    doc.AttachView(&view);
    QString error;
    return doc.WritePageTo(path, &error) ? std::string() : error.toStdString();
}

// Runs work in a child process and returns the text it hands back; a child
// that cannot set itself up hands back "skip: why".
std::string inChild(const std::function<std::string()> &work)
{
    int fds[2];
    if (pipe(fds) != 0)
        return "skip: no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string text = work();
        const ssize_t written = write(fds[1], text.data(), text.size());
        _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    close(fds[1]);
    std::string text;
    char buffer[512];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return text;
}

std::string reason(int error)
{
    return std::strerror(error);
}

} // namespace

// A disc that fills up during the write: a small memory file system mounted
// in the child's own mount namespace holds 8 KiB, the page needs 13 KiB.
TEST(DocumentSaveFailure, AFullDiscIsReportedWithTheSystemsReason)
{
    QTemporaryDir dir;
    const QString mountPoint = dir.filePath("small");
    ASSERT_TRUE(QDir(dir.path()).mkdir("small"));
    const std::string result = inChild([&]() -> std::string {
        if (unshare(CLONE_NEWNS) != 0)
            return "skip: no mount namespace (" + reason(errno) + ")";
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("zenvok-test", mountPoint.toLocal8Bit().constData(), "tmpfs", 0, "size=8k") != 0)
            return "skip: no small file system (" + reason(errno) + ")";
        return saveError(mountPoint + "/page.znvk", 100);
    });
    if (result.rfind("skip:", 0) == 0)
        GTEST_SKIP() << result;
    EXPECT_NE(result.find(reason(ENOSPC)), std::string::npos) << result;
    EXPECT_NE(result.find("page.znvk"), std::string::npos) << result;
}

// A file-size limit stops the write part way: the reason is the system's.
TEST(DocumentSaveFailure, AFileSizeLimitIsReportedWithTheSystemsReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.znvk");
    const std::string result = inChild([&]() -> std::string {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return "skip: no file-size limit";
        return saveError(path, 3);
    });
    if (result.rfind("skip:", 0) == 0)
        GTEST_SKIP() << result;
    EXPECT_NE(result.find(reason(EFBIG)), std::string::npos) << result;
    EXPECT_FALSE(QFile::exists(path)); // nothing half-written is left under the name
}

// A writable file in a folder where the user may not add files: the save
// cannot be made beside it, so it is written in place; a new file there still fails.
TEST(DocumentSaveFailure, AFileInAFolderClosedToNewFilesIsWrittenInPlace)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("closed");
    ASSERT_TRUE(QDir(dir.path()).mkdir("closed"));
    const QString path = folder + "/page.znvk";
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older page that is longer than the new one");
    }
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0666), 0);
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    ASSERT_EQ(chmod(folder.toLocal8Bit().constData(), 0555), 0);
    const std::string result = inChild([&]() -> std::string {
        // The superuser may add files anywhere: the child takes an ordinary user's place.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return std::string("skip: cannot become an ordinary user");
        if (access(dir.path().toLocal8Bit().constData(), X_OK) != 0)
            return std::string("skip: the test folder is closed to an ordinary user");
        return saveError(path, 2) + "|" + saveError(folder + "/new.znvk", 1);
    });
    chmod(folder.toLocal8Bit().constData(), 0755);
    if (result.rfind("skip:", 0) == 0)
        GTEST_SKIP() << result;
    const auto bar = result.find('|');
    ASSERT_NE(bar, std::string::npos) << result;
    EXPECT_EQ(result.substr(0, bar), "");
    EXPECT_NE(result.substr(bar + 1), "");
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.size(), 4 + 2 * (4 + 124)); // the whole new page, nothing of the old one after it
    EXPECT_FALSE(QFile::exists(folder + "/new.znvk"));
}
