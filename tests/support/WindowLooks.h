// What every part of a window looks like (its place and size when it is shown, its font, every
// header's sections), inner parts of Qt's widgets included, to tell whether a window came back
// to a layout it had. A hidden part keeps whatever place it last had, which nobody sees.
#ifndef ZOLTE_TESTS_WINDOWLOOKS_H
#define ZOLTE_TESTS_WINDOWLOOKS_H

#include <QFont>
#include <QHeaderView>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace zolte::test {

// Each part under its path from the window: class, object name and rank among its siblings.
using WindowLooks = QMap<QString, QString>;

inline QString LookOf(const QWidget &part) {
    const QRect geometry = part.geometry();
    QString look = QStringLiteral("font ") + part.font().toString();
    if (part.isVisible()) {
        look += QStringLiteral(" at %1,%2 %3x%4")
                    .arg(geometry.x())
                    .arg(geometry.y())
                    .arg(geometry.width())
                    .arg(geometry.height());
    }
    const auto *header = qobject_cast<const QHeaderView *>(&part);
    // A hidden view stretches its last section to a width that it updates once shown.
    if (header != nullptr && header->isVisible()) {
        QStringList sections;
        for (int section = 0; section < header->count(); ++section) {
            sections << QString::number(header->sectionSize(section));
        }
        look += QStringLiteral(" sections %1 default %2")
                    .arg(sections.join(QLatin1Char(' ')))
                    .arg(header->defaultSectionSize());
    }
    return look;
}

inline void AddLooks(const QWidget &parent, const QString &path, WindowLooks &looks) {
    // Ranked among the siblings of the same class and name, which Qt may reorder.
    QMap<QString, int> ranks;
    for (const QObject *child : parent.children()) {
        const auto *part = qobject_cast<const QWidget *>(child);
        if (part == nullptr || part->isWindow()) {
            continue;
        }
        const QString kind = QString::fromLatin1(part->metaObject()->className()) +
                             QLatin1Char('#') + part->objectName();
        const QString partPath = QStringLiteral("%1/%2#%3").arg(path, kind).arg(ranks[kind]++);
        looks.insert(partPath, LookOf(*part));
        AddLooks(*part, partPath, looks);
    }
}

inline WindowLooks LooksOf(const QWidget &window) {
    WindowLooks looks;
    looks.insert(QStringLiteral("window"), LookOf(window));
    AddLooks(window, QString(), looks);
    return looks;
}

// The parts whose look differs, each with both looks, one a line.
inline QString DifferencesBetween(const WindowLooks &before, const WindowLooks &after) {
    QStringList differences;
    for (auto look = before.constBegin(); look != before.constEnd(); ++look) {
        const QString other = after.value(look.key(), QStringLiteral("(gone)"));
        if (other != look.value()) {
            differences << look.key() + QStringLiteral(": ") + look.value() +
                               QStringLiteral(" -> ") + other;
        }
    }
    for (auto look = after.constBegin(); look != after.constEnd(); ++look) {
        if (!before.contains(look.key())) {
            differences << look.key() + QStringLiteral(": (new) ") + look.value();
        }
    }
    return differences.join(QLatin1Char('\n'));
}

} // namespace zolte::test

#endif
