// The start-up choice of the program and data folders, on real folders: a
// portable copy keeps writing beside the executable, an installed program
// fills a per-user folder once and never overwrites the user's files there.

#include "DataFolderSetup.h"
#include "OwnFolder.h"
#include "ProgramFolders.h"
#include "TestBank.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class DataFolderSetup : public ::testing::Test {
protected:
    // The shipped files in `folder`: data file, stylesheet, an article, a picture.
    void ship(const QString& folder, const QByteArray& dataFile = "shipped bank") {
        QDir().mkpath(folder + QStringLiteral("/css/文章"));
        QDir().mkpath(folder + QStringLiteral("/images"));
        WriteAll(folder + QStringLiteral("/TIKO.db"), dataFile);
        WriteAll(folder + QStringLiteral("/css/Main.css"), "BODY{}");
        WriteAll(folder + QStringLiteral("/css/文章/大纲.html"), "<p>大纲</p>");
        WriteAll(folder + QStringLiteral("/images/dot.gif"), "GIF89a");
    }

    QString path(const QString& name) const { return root.path() + QLatin1Char('/') + name; }

    // An installed program: bin/ beside share/tikora/ with the shipped files.
    QString install(const QByteArray& dataFile = "shipped bank") {
        QDir().mkpath(path(QStringLiteral("prefix/bin")));
        ship(path(QStringLiteral("prefix/share/tikora")), dataFile);
        return path(QStringLiteral("prefix/bin"));
    }

    QTemporaryDir root;
    const QString user = path(QStringLiteral("home/.local/share/Tikora"));
};

TEST_F(DataFolderSetup, APortableCopyKeepsItsFilesBesideTheExecutable) {
    const QString exe = path(QStringLiteral("portable"));
    ship(exe);
    EXPECT_EQ(SetUpFolders(exe, user), QString());
    EXPECT_EQ(ProgramFolder(), exe + QLatin1Char('/'));
    EXPECT_EQ(DataFolder(), exe + QLatin1Char('/'));
    EXPECT_EQ(QuestionPagePath(), exe + QStringLiteral("/css/Question.html"));
    EXPECT_FALSE(QFileInfo::exists(user));
    EXPECT_EQ(QDir(exe).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("TIKO.db")});
}

TEST_F(DataFolderSetup, TheFirstStartOfAnInstalledProgramFillsTheUserFolder) {
    const QString exe = install();
    const QString shipped = path(QStringLiteral("prefix/share/tikora"));
    QFile::setPermissions(shipped + QStringLiteral("/TIKO.db"),
                          QFile::ReadOwner | QFile::ReadOther);
    WriteAll(shipped + QStringLiteral("/tikora.ini"), "[database]\n");
    EXPECT_EQ(SetUpFolders(exe, user), QString());
    EXPECT_EQ(ProgramFolder(), shipped + QLatin1Char('/'));
    EXPECT_EQ(DataFolder(), user + QLatin1Char('/'));
    EXPECT_EQ(DataFilePath(), user + QStringLiteral("/TIKO.db"));
    EXPECT_EQ(StyleSheetPath(), user + QStringLiteral("/css/Main.css"));
    for (const QString& name :
         {QStringLiteral("TIKO.db"), QStringLiteral("tikora.ini"), QStringLiteral("css/Main.css"),
          QStringLiteral("css/文章/大纲.html"), QStringLiteral("images/dot.gif")}) {
        EXPECT_EQ(ReadAll(user + QLatin1Char('/') + name),
                  ReadAll(shipped + QLatin1Char('/') + name))
            << name.toStdString();
    }
    // The user's copy can be written although the shipped file is read-only.
    EXPECT_TRUE(QFile::permissions(user + QStringLiteral("/TIKO.db")) & QFile::WriteOwner);
    EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("/TIKO.db.copying")));
}

TEST_F(DataFolderSetup, LaterStartsKeepTheUsersFilesAndAddWhatIsNew) {
    const QString exe = install();
    ASSERT_EQ(SetUpFolders(exe, user), QString());
    WriteAll(user + QStringLiteral("/TIKO.db"), "the user's favourites and tests");
    WriteAll(user + QStringLiteral("/css/Main.css"), "BODY{color:red}");
    // A newer version ships a different bank and one more article.
    const QString shipped = path(QStringLiteral("prefix/share/tikora"));
    WriteAll(shipped + QStringLiteral("/TIKO.db"), "newer shipped bank");
    WriteAll(shipped + QStringLiteral("/css/文章/新文章.html"), "<p>新</p>");

    EXPECT_EQ(SetUpFolders(exe, user), QString());
    EXPECT_EQ(ReadAll(user + QStringLiteral("/TIKO.db")), "the user's favourites and tests");
    EXPECT_EQ(ReadAll(user + QStringLiteral("/css/Main.css")), "BODY{color:red}");
    EXPECT_EQ(ReadAll(user + QStringLiteral("/css/文章/新文章.html")), "<p>新</p>");
}

TEST_F(DataFolderSetup, ACopyCutShortByACrashIsRedone) {
    const QString exe = install("a whole shipped bank");
    QDir().mkpath(user);
    WriteAll(user + QStringLiteral("/TIKO.db.copying"), "a whole sh");
    EXPECT_EQ(SetUpFolders(exe, user), QString());
    EXPECT_EQ(ReadAll(user + QStringLiteral("/TIKO.db")), "a whole shipped bank");
    EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("/TIKO.db.copying")));
}

TEST_F(DataFolderSetup, AUserFolderThatCannotBeMadeEndsTheProgramWithAMessage) {
    const QString exe = install();
    WriteAll(path(QStringLiteral("home")), "a file where the home folder should be");
    const QString problem = SetUpFolders(exe, user);
    EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(user))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("程序将中止"))) << problem.toStdString();
}

TEST_F(DataFolderSetup, AReadOnlyPortableCopyWritesInTheUserFolder) {
    const QString exe = path(QStringLiteral("cdrom"));
    ship(exe);
    QFile::setPermissions(exe,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile probe(exe + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    const QString problem = SetUpFolders(exe, user);
    QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(problem, QString());
    EXPECT_EQ(ProgramFolder(), exe + QLatin1Char('/'));
    EXPECT_EQ(DataFolder(), user + QLatin1Char('/'));
    EXPECT_EQ(ReadAll(user + QStringLiteral("/TIKO.db")), "shipped bank");
}

} // namespace

// Names the program writes at, each planted beforehand as a link to a file of
// someone else's: the first start writes through none of them.
TEST_F(DataFolderSetup, ThePlantedLinksAreNeverWrittenThrough) {
    const QString exe = install();
    const QString victim = path(QStringLiteral("victim.txt"));
    WriteAll(victim, "someone else's file");
    ASSERT_TRUE(MakeOwnFolder(user));
    QDir().mkpath(user + QStringLiteral("/css"));
    // One link at the scratch name of the data file's copy, one dangling link
    // where a missing stylesheet is copied to.
    ASSERT_TRUE(QFile::link(victim, user + QStringLiteral("/TIKO.db.copying")));
    ASSERT_TRUE(
        QFile::link(victim + QStringLiteral(".new"), user + QStringLiteral("/css/Main.css")));
    EXPECT_EQ(SetUpFolders(exe, user), QString());
    EXPECT_EQ(ReadAll(victim), "someone else's file");
    EXPECT_FALSE(QFileInfo::exists(victim + QStringLiteral(".new")));
    EXPECT_EQ(ReadAll(user + QStringLiteral("/TIKO.db")), "shipped bank");
    EXPECT_FALSE(QFileInfo(user + QStringLiteral("/TIKO.db")).isSymLink());
    EXPECT_FALSE(QFileInfo(user + QStringLiteral("/TIKO.db.copying")).isSymLink());
    EXPECT_EQ(ReadAll(user + QStringLiteral("/css/Main.css")), "BODY{}");
    EXPECT_FALSE(QFileInfo(user + QStringLiteral("/css/Main.css")).isSymLink());
}

// A per-user folder that others may write into, or that belongs to another
// user, is refused before anything is written there.
TEST_F(DataFolderSetup, AUserFolderOthersMayWriteIsRefused) {
    const QString exe = install();
    ASSERT_TRUE(MakeOwnFolder(user));
    EXPECT_FALSE(QFileInfo(user).permissions() & (QFile::ReadOther | QFile::WriteGroup));
    QFile::setPermissions(user, QFile::permissions(user) | QFile::WriteOther | QFile::ExeOther);
    const QString problem = SetUpFolders(exe, user);
    EXPECT_TRUE(problem.contains(QStringLiteral("允许其他用户写入"))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(user))) << problem.toStdString();
    EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("/TIKO.db")));

    QFile::setPermissions(user, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the folder to another user";
    ASSERT_EQ(::chown(QFile::encodeName(user).constData(), 65534, 65534), 0);
    const QString other = SetUpFolders(exe, user);
    EXPECT_TRUE(other.contains(QStringLiteral("属于另一个用户"))) << other.toStdString();
    EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("/TIKO.db")));
}

// A relative XDG_DATA_HOME would put the data wherever the program was
// started from: it is ignored, an absolute one is followed.
TEST(UserDataLocation, ARelativeXdgDataHomeIsIgnored) {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const QString name = QCoreApplication::applicationName();
    qputenv("XDG_DATA_HOME", "relative/share");
    EXPECT_EQ(UserDataLocation(), QDir::homePath() + QStringLiteral("/.local/share/") + name);
    qputenv("XDG_DATA_HOME", "/somewhere/share");
    EXPECT_EQ(UserDataLocation(), QStringLiteral("/somewhere/share/") + name);
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
}
