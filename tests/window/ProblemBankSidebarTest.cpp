// The problem bank in the open dialog: each level folder is a place of the side bar, after the
// places that the dialog had, and a program without a bank leaves the side bar as it was.
#include "ProblemBankSidebar.h"
#include "ProblemFileDialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {

// Builds small problem banks in temporary folders and checks how they are found from the program's
// path and offered in the dialog's side bar. MakeFile creates the folders above a file first,
// since QFile::open does not, then writes a tiny problem file. Each test compares the result with
// the state before or with the folder expected.
void MakeFile(const QString &path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#A\n1\n");
}

TEST(ProblemBankSidebarTest, LevelsFollowTheDialogsPlaces) {
    QTemporaryDir root;
    const QString bank = root.filePath(QStringLiteral("share/zolte/problemes"));
    // Created with CM1 first, so that the order CE1, CE2, CM1 expected below cannot come from the
    // order of creation.
    for (const char *file : {"CM1/cm1-monnaie.dat", "CE1/ce1-monnaie.dat", "CE2/ce2-monnaie.dat"}) {
        MakeFile(bank + "/" + QString::fromLatin1(file));
    }
    const std::unique_ptr<QFileDialog> dialog = MakeProblemFileDialog(nullptr);
    const QList<QUrl> before = dialog->sidebarUrls();
    OfferProblemBank(*dialog, bank);
    QList<QUrl> expected = before;
    for (const char *level : {"CE1", "CE2", "CM1"}) {
        expected.append(QUrl::fromLocalFile(bank + "/" + QString::fromLatin1(level)));
    }
    EXPECT_EQ(dialog->sidebarUrls(), expected);
    // A second offer of the same bank must not add its levels twice.
    OfferProblemBank(*dialog, bank);
    EXPECT_EQ(dialog->sidebarUrls(), expected);
}

TEST(ProblemBankSidebarTest, NoBankLeavesTheSideBar) {
    const std::unique_ptr<QFileDialog> dialog = MakeProblemFileDialog(nullptr);
    const QList<QUrl> before = dialog->sidebarUrls();
    OfferProblemBank(*dialog, QString());
    EXPECT_EQ(dialog->sidebarUrls(), before);
}

TEST(ProblemBankSidebarTest, BankFoundBesideTheProgramOrInSharedData) {
    QTemporaryDir root;
    // The program file itself is never created: only its path counts. With no bank on disk the
    // answer is an empty string.
    EXPECT_EQ(ProblemBankOf(root.filePath(QStringLiteral("bin/zolte"))), QString());
    MakeFile(root.filePath(QStringLiteral("share/zolte/problemes/CE1/ce1-monnaie.dat")));
    EXPECT_EQ(ProblemBankOf(root.filePath(QStringLiteral("bin/zolte"))),
              QDir::cleanPath(root.filePath(QStringLiteral("share/zolte/problemes"))));
    // Both places now hold a bank, and the one beside the program must win over the shared one.
    MakeFile(root.filePath(QStringLiteral("bin/problemes/CE1/ce1-monnaie.dat")));
    EXPECT_EQ(ProblemBankOf(root.filePath(QStringLiteral("bin/zolte"))),
              QDir::cleanPath(root.filePath(QStringLiteral("bin/problemes"))));
}

} // namespace
