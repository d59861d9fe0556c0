// The controls of the main window and of the About box: places, sizes, kinds, texts, looks and
// the names that a screen reader announces.
#include "WindowFixture.h"

#include "About.h"
#include "CalcView.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

struct PlaceCase {
    const char *name;
    std::function<QWidget *(const TForm1 &)> control;
    std::function<QWidget *(const TForm1 &)> parent;
    QRect geometry; // an empty size: sized to the text
};

QWidget *Window(const TForm1 &form) {
    return const_cast<TForm1 *>(&form);
}

class MainWindowPlaceTest : public WindowTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(MainWindowPlaceTest, PositionAndSize) {
    const PlaceCase &row = GetParam();
    const TForm1 &form = Start();
    QWidget *control = row.control(form);
    EXPECT_EQ(control->parentWidget(), row.parent(form));
    if (row.geometry.size().isEmpty()) {
        EXPECT_EQ(control->pos(), row.geometry.topLeft());
        EXPECT_EQ(control->size(), control->sizeHint());
    } else {
        EXPECT_EQ(control->geometry(), row.geometry);
    }
}

#define CONTROL(member) [](const TForm1 &form) -> QWidget * { return form.member; }

INSTANTIATE_TEST_SUITE_P(
    Controls, MainWindowPlaceTest,
    testing::Values(
        PlaceCase{"Panel1", CONTROL(Panel1), Window, QRect(0, 0, 561, 41)},
        PlaceCase{"ReponseButton", CONTROL(ReponseButton), CONTROL(Panel1), QRect(8, 8, 25, 25)},
        PlaceCase{"CalcButton", CONTROL(CalcButton), CONTROL(Panel1), QRect(32, 8, 25, 25)},
        PlaceCase{"PrevButton", CONTROL(PrevButton), CONTROL(Panel1), QRect(72, 8, 25, 25)},
        PlaceCase{"NextButton", CONTROL(NextButton), CONTROL(Panel1), QRect(96, 8, 25, 25)},
        PlaceCase{"OpenButton", CONTROL(OpenButton), CONTROL(Panel1), QRect(136, 8, 25, 25)},
        PlaceCase{"HelpButton", CONTROL(HelpButton), CONTROL(Panel1), QRect(176, 8, 25, 25)},
        PlaceCase{"AboutButton", CONTROL(AboutButton), CONTROL(Panel1), QRect(200, 8, 25, 25)},
        PlaceCase{"QuitButton", CONTROL(QuitButton), CONTROL(Panel1), QRect(240, 8, 25, 25)},
        PlaceCase{"IdentLabel", CONTROL(IdentLabel), CONTROL(Panel1), QRect(280, 8, 273, 25)},
        PlaceCase{"Label1", CONTROL(Label1), Window, QRect(8, 48, 0, 0)},
        PlaceCase{"Label2", CONTROL(Label2), Window, QRect(208, 48, 0, 0)},
        PlaceCase{"Gauge1", CONTROL(Gauge1), Window, QRect(392, 48, 161, 17)},
        PlaceCase{"Memo1", CONTROL(Memo1), Window, QRect(8, 72, 377, 121)},
        PlaceCase{"Label3", CONTROL(Label3), Window, QRect(8, 204, 0, 0)},
        PlaceCase{"Edit1", CONTROL(Edit1), Window, QRect(96, 200, 289, 24)},
        PlaceCase{"Label4", CONTROL(Label4), Window, QRect(8, 232, 0, 0)},
        PlaceCase{"FeuilleDeCalcul1", CONTROL(FeuilleDeCalcul1), Window, QRect(8, 256, 377, 89)},
        PlaceCase{"Panel2", CONTROL(Panel2), Window, QRect(392, 72, 161, 273)},
        PlaceCase{"Image1", CONTROL(Image1), CONTROL(Panel2), QRect(2, 2, 156, 268)}),
    [](const testing::TestParamInfo<PlaceCase> &info) { return info.param.name; });

TEST_F(WindowTest, WindowHasFixedDialogFrame) {
    const TForm1 &form = Start();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ZOLTE"));
    EXPECT_EQ(form.size(), QSize(561, 352));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0, 128, 255));
    EXPECT_EQ(form.palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(form.font().pixelSize(), 13);
}

struct ButtonCase {
    const char *name;
    std::function<QWidget *(const TForm1 &)> button;
    QString hint;
    QString key;
};

class ToolButtonTest : public WindowTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ToolButtonTest, KnownByItsHint) {
    const ButtonCase &row = GetParam();
    const TForm1 &form = Start();
    const auto *button = qobject_cast<QToolButton *>(row.button(form));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), row.hint);
    EXPECT_EQ(button->accessibleName(), row.hint);
    EXPECT_EQ(button->accessibleDescription(), QStringLiteral("Raccourci : ") + row.key);
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_FALSE(button->icon().pixmap(19, 19).toImage().isNull());
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ToolButtonTest,
    testing::Values(ButtonCase{"Reponse", CONTROL(ReponseButton), QStringLiteral("Répondre"),
                               QStringLiteral("Alt+R")},
                    ButtonCase{"Calc", CONTROL(CalcButton), QStringLiteral("Calculer"),
                               QStringLiteral("Alt+F")},
                    ButtonCase{"Prev", CONTROL(PrevButton), QStringLiteral("Exercice précédent"),
                               QStringLiteral("Ctrl+Page précédente")},
                    ButtonCase{"Next", CONTROL(NextButton), QStringLiteral("Exercice suivant"),
                               QStringLiteral("Ctrl+Page suivante")},
                    ButtonCase{"Open", CONTROL(OpenButton), QStringLiteral("Autre exercice"),
                               QStringLiteral("Ctrl+O")},
                    ButtonCase{"Help", CONTROL(HelpButton), QStringLiteral("Aide"),
                               QStringLiteral("F1")},
                    ButtonCase{"About", CONTROL(AboutButton), QStringLiteral("A propos..."),
                               QStringLiteral("Ctrl+I")},
                    ButtonCase{"Quit", CONTROL(QuitButton), QStringLiteral("Quitter"),
                               QStringLiteral("Ctrl+Q")}),
    [](const testing::TestParamInfo<ButtonCase> &info) { return info.param.name; });

TEST_F(WindowTest, ControlsHaveTheirSettings) {
    const TForm1 &form = Start();

    EXPECT_EQ(form.IdentLabel->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(form.IdentLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(form.IdentLabel->font().pixelSize(), 16);
    EXPECT_FALSE(form.IdentLabel->autoFillBackground());

    EXPECT_EQ(form.Gauge1->minimum(), 0);
    EXPECT_EQ(form.Gauge1->maximum(), 100);
    EXPECT_EQ(form.Gauge1->text(), QStringLiteral("0%"));
    EXPECT_EQ(form.Gauge1->orientation(), Qt::Horizontal);
    EXPECT_EQ(form.Gauge1->palette().color(QPalette::Highlight), QColor(0, 0, 255));

    EXPECT_FALSE(form.Memo1->isEnabled());
    EXPECT_TRUE(form.Memo1->isReadOnly());
    EXPECT_EQ(form.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(form.Memo1->font().pixelSize(), 13);
    EXPECT_EQ(form.Memo1->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::black));

    EXPECT_EQ(form.Edit1->maxLength(), 20);
    EXPECT_TRUE(form.Edit1->font().bold());
    EXPECT_EQ(form.Edit1->font().pixelSize(), 13);
    EXPECT_EQ(form.Edit1->palette().color(QPalette::Text), QColor(Qt::black));

    EXPECT_EQ(form.Label3->text(), QStringLiteral("&Réponse :"));
    EXPECT_EQ(form.Label3->buddy(), form.Edit1);
    EXPECT_EQ(form.Label4->text(), QStringLiteral("&Feuille de calcul :"));
    EXPECT_EQ(form.Label4->buddy(), form.FeuilleDeCalcul1);
    EXPECT_EQ(form.FeuilleDeCalcul1->font().pixelSize(), 13);

    EXPECT_EQ(form.Panel1->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(form.Panel2->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(form.Image1->pixmap().size(), QSize(160, 275));
}

TEST_F(WindowTest, EveryControlHasAccessibleName) {
    WritePupil("prog", "lmoreau",
               "L\xE9"
               "a",
               "Moreau");
    const TForm1 &form = Start({"lmoreau"});
    const std::vector<std::pair<QWidget *, QString>> expected = {
        {form.Edit1, QStringLiteral("Réponse :")},
        {form.FeuilleDeCalcul1, QStringLiteral("Feuille de calcul :")},
        {form.IdentLabel, QStringLiteral("Élève : Léa Moreau")},
        {form.Memo1, QStringLiteral("Enoncé")},
        {form.Gauge1, QStringLiteral("Score")}};
    for (const auto &[control, name] : expected) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), name);
    }
    for (QWidget *control :
         {static_cast<QWidget *>(form.Panel1), static_cast<QWidget *>(form.Panel2),
          static_cast<QWidget *>(form.Image1), static_cast<QWidget *>(form.Label1),
          static_cast<QWidget *>(form.Label2), static_cast<QWidget *>(form.Label3),
          static_cast<QWidget *>(form.Label4)}) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty());
    }
}

struct AboutPlaceCase {
    const char *name;
    std::function<QWidget *(const TAboutBox &)> control;
    QRect geometry; // an empty size: sized to the text
};

class AboutBoxPlaceTest : public testing::TestWithParam<AboutPlaceCase> {};

TEST_P(AboutBoxPlaceTest, PositionAndSize) {
    const AboutPlaceCase &row = GetParam();
    const TAboutBox box;
    const QWidget *control = row.control(box);
    if (row.geometry.size().isEmpty()) {
        EXPECT_EQ(control->pos(), row.geometry.topLeft());
        EXPECT_EQ(control->size(), control->sizeHint());
    } else {
        EXPECT_EQ(control->geometry(), row.geometry);
    }
}

#define ABOUT(member) [](const TAboutBox &box) -> QWidget * { return box.member; }

INSTANTIATE_TEST_SUITE_P(
    Controls, AboutBoxPlaceTest,
    testing::Values(AboutPlaceCase{"Panel1", ABOUT(Panel1), QRect(8, 8, 281, 161)},
                    AboutPlaceCase{"ProgramIcon", ABOUT(ProgramIcon), QRect(24, 16, 32, 32)},
                    AboutPlaceCase{"ProductName", ABOUT(ProductName), QRect(119, 16, 0, 0)},
                    AboutPlaceCase{"Version", ABOUT(Version), QRect(112, 40, 0, 0)},
                    AboutPlaceCase{"Audience", ABOUT(Audience), QRect(40, 80, 0, 0)},
                    AboutPlaceCase{"OKButton", ABOUT(OKButton), QRect(111, 186, 77, 27)}),
    [](const testing::TestParamInfo<AboutPlaceCase> &info) { return info.param.name; });

TEST(AboutBoxTest, TextsFontsAndFocus) {
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("A propos"));
    EXPECT_EQ(box.size(), QSize(298, 224));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_EQ(box.ProductName->text(), QStringLiteral("ZOLTE"));
    EXPECT_EQ(box.Version->text(), QStringLiteral("Version 1.0"));
    EXPECT_EQ(box.Comments->text(), QStringLiteral("Exercices de calcul."));
    for (const QLabel *label : {box.ProductName, box.Version, box.Audience}) {
        EXPECT_TRUE(label->font().bold()) << label->text().toStdString();
        EXPECT_EQ(label->font().pixelSize(), 11);
        EXPECT_EQ(label->parentWidget(), box.Panel1);
    }
    EXPECT_FALSE(box.Comments->font().bold());
    EXPECT_TRUE(box.Comments->wordWrap());
    EXPECT_EQ(box.Comments->pos(), QPoint(72, 104));
    EXPECT_EQ(box.Comments->width(), 95);
    EXPECT_TRUE(box.Comments->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(box.ProgramIcon->hasScaledContents());
    EXPECT_FALSE(box.ProgramIcon->pixmap().isNull());
    EXPECT_TRUE(box.OKButton->font().bold());
    EXPECT_TRUE(box.OKButton->isDefault());
    EXPECT_EQ(box.focusWidget(), box.OKButton);
}

TEST(AboutBoxTest, OkButtonClosesBox) {
    TAboutBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(box.OKButton, Qt::Key_Space);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

} // namespace
