// The colours of a problem file's structure in the editor: the theme line ('#'), the expected
// answer's line right after it, the comment lines (''' and ';'), which the player skips, the
// lines of drawn numbers (";=" and ";?") and, in an exercise that draws, its "{...}" fields.
#ifndef ZOLTE_MAITRE_PROBLEMFILEHIGHLIGHTER_H
#define ZOLTE_MAITRE_PROBLEMFILEHIGHLIGHTER_H

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class ProblemFileHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

  public:
    // What a line of the file is, as the colouring tells it.
    enum class LineKind { Text, Theme, Answer, Comment, Draw };

    explicit ProblemFileHighlighter(QTextDocument *document);

    // The kind of a line, given the kind of the line before it.
    static LineKind KindOf(const QString &line, LineKind previous);
    static QTextCharFormat FormatOf(LineKind kind);
    // A "{...}" field of a line of that kind: the line's format in the fields' colours.
    static QTextCharFormat FieldFormat(LineKind kind);

  protected:
    void highlightBlock(const QString &text) override;
};

#endif
