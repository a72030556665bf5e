#include "ccchnbtn.h"
#include "cccombox.h"
#include "ccdelayunitbtn.h"
#include "cceqpanel_input10.h"
#include "cceqvolslider.h"
#include "ccg9config.h"
#include "ccmixinputvolslider.h"
#include "ccsplineeqpanel_input10.h"
#include "cctitlebar.h"
#include "delayunit.h"
#include "eqbandrow.h"
#include "eqtypes.h"
#include "g9inputchn.h"
#include "inputvoldialog.h"
#include "testevents.h"
#include "windowroads.h"

#include <cmath>
#include <random>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollArea>
#include <QTranslator>

// Seeded random sequences of what a user and the program do to the numeric
// fields of a linked window and its dialogs, every user action a key, press
// or wheel notch as the window system delivers it.  After every action that
// leaves or confirms a field, the emulated amplifier's live image holds
// exactly what the field shows; a field left or confirmed showing what the
// program last put there, emptied, or holding a text that is no number makes
// the amplifier receive no write at all; a refresh of the field's channel
// while the user types keeps the typing; after a channel switch the channel
// switched to holds what its field shows too; no crossover write leaves
// 20..20000 Hz.  Texts are typed with decimals, decimal commas and letters,
// and in the forms installers type numbers in: thousands grouped and the
// chart's k in a Hz field, full-width and other scripts' digits, each
// spelling of the unit the tool shows.  Judged by the amplifier's image and
// received reports and the field's text alone.
//
// A failure names its seed; KORVEX_FIELD_SEED=<seed> runs that sequence
// alone in every row, for a replay.
class TestFieldProperty : public QObject
{
    Q_OBJECT
private slots:
    void windowFields_data();
    void windowFields();
    void dialogFields_data();
    void dialogFields();
};

namespace {

using Rng = std::mt19937;

int pick(Rng &rng, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

bool chance(Rng &rng, int percent)
{
    return pick(rng, 0, 99) < percent;
}

// A number as a user types it: a whole one, or with `decimals`.
QString number(Rng &rng, double value, int decimals)
{
    if (decimals == 0 || chance(rng, 30))
        return QString::number(qRound(value));
    return QString::number(value, 'f', decimals);
}

// The samples of a delay in the unit a strip shows, by the amplifier's rate
// of 48 samples per millisecond and the speed of sound the units stand for.
double delayIn(int samples, int unit)
{
    switch (unit) {
    case 1:
        return samples * 0.708333;
    case 2:
        return samples * 0.278871;
    default:
        return samples / 48.0;
    }
}

// A level word's attenuation (bits 0-14, tenths of a dB) as dB.
double levelOf(quint16 word)
{
    return -(word & 0x7FFF) / 10.0;
}

// The texts a level field shows for its bottom, in any language.
bool isOffText(const QString &text)
{
    for (const char *context : {"OutputStrip", "G9InputChn", "CCTotalVolPanel"})
        if (text == QCoreApplication::translate(context, "OFF"))
            return true;
    return text == QLatin1String("OFF");
}

// The number a text stands for as a user means it (a decimal comma as a
// point, a unit beside it); a level field's off text is the bottom of its
// range.  False for a text that is none.
bool shownNumber(const QString &text, double *value)
{
    if (isOffText(text.trimmed())) {
        *value = -60;
        return true;
    }
    QString digits;
    for (QChar ch : text) {
        if (ch.isDigit() || ch == QLatin1Char('.') || ch == QLatin1Char('-'))
            digits.append(ch);
        else if (ch == QLatin1Char(','))
            digits.append(QLatin1Char('.'));
    }
    bool ok = false;
    *value = digits.toDouble(&ok);
    return ok && !digits.isEmpty();
}

// One numeric field under test: where it is, what of the amplifier's state it
// stands for, and the texts a user types into it.
struct Field
{
    QString kind;
    QLineEdit *edit = nullptr;
    // The amplifier's value, in what the field shows.
    std::function<double(const EmulatedAmplifier &)> amp;
    // The decimals the field shows.
    int decimals = 1;
    std::function<QString(Rng &)> typed;
    // Every text `typed` gives is in the field's range and steps (the level
    // fields): a finished entry of one shows its number.
    bool takesEveryTyped = false;
    // Else the numbers it takes, where it refuses the others (the power-save
    // time outside 30..600 s); none where the two are crossed.
    double takenFrom = 0;
    double takenTo = -1;
    // The spellings of the field's unit the tool shows, in every language.
    QStringList units;
    // A Hz field: thousands grouped, or in kHz with the chart's k.
    bool hertz = false;
    // How far what the field shows of a number taken may lie from it; half
    // its last digit where none is given.
    double tolerance = 0;
};

// A text with its digits, signs, points, commas, letters and spaces in their
// full-width forms, as a CJK input method's full-width mode gives them.
QString fullWidth(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (c == QLatin1Char(' '))
            out.append(QChar(0x3000));
        else if (c.unicode() > 0x20 && c.unicode() < 0x7F)
            out.append(QChar(c.unicode() + 0xFEE0));
        else
            out.append(c);
    }
    return out;
}

// Its digits in the Arabic-Indic script.
QString arabicDigits(const QString &text)
{
    QString out;
    for (QChar c : text)
        out.append(c.isDigit() && c.unicode() < 0x80 ? QChar(0x0660 + c.digitValue()) : c);
    return out;
}

// Where a sequence runs: the window or a dialog over it, and the program's
// actions that reach the field from there.
struct Stage
{
    QWidget *top = nullptr;
    QLineEdit *other = nullptr; // another field, to click
    QWidget *chart = nullptr; // takes no focus
    std::function<void(Rng &)> drag; // the chart dragged at the field's value
    // A click on another channel's selector, and back; a fault found on the
    // way (the other channel's field not showing what the amplifier holds),
    // or an empty text.
    std::function<QString(Rng &)> switchChannel;
    std::function<void()> reload;
    // What refreshes the field's channel with the focus left in the field:
    // a wheel notch over a slider of the channel, or the program's refresh
    // after another band's edit.
    std::function<void(Rng &)> refresh;
    std::function<void(Rng &)> recall;
    std::function<void()> close; // ends the stage
    // A choice on the field's own editor (a crossover's slope), as a user
    // makes it from the keyboard or a click.
    std::function<void(Rng &)> neighbour;
};

class Sequence
{
public:
    Sequence(RoadRun &run, const Stage &stage, const Field &field, quint32 seed)
        : run(run)
        , stage(stage)
        , field(field)
        , rng(seed)
        , forms(~seed)
    {
        lastProgram = field.edit->text();
        QObject::connect(field.edit, &QLineEdit::textChanged, field.edit, [this] { ++changes; });
    }
    ~Sequence()
    {
        if (field.edit)
            QObject::disconnect(field.edit, &QLineEdit::textChanged, field.edit, nullptr);
        QCoreApplication::removeTranslator(&translator);
    }

    // `steps` random actions, then (when `closing`) the stage's close; the
    // first fault found, or an empty text.
    QString play(int steps, bool closing)
    {
        QApplication::setActiveWindow(stage.top);
        if (!QTest::qWaitForWindowActive(stage.top))
            return QStringLiteral("the window did not become active");
        // A dialog just opened gives its first focus as it fills, which may
        // come after the user's first click: a click on the field before the
        // sequence, whose first action clicks it again if it has no focus.
        clickAt(field.edit, field.edit->rect().center());
        // What the stage's set-up sent (the power-save switched on) is not
        // the sequence's.
        settle();
        // An Escape closes a dialog: the sequence ends with it.
        for (int i = 0; i < steps && fault.isEmpty() && stage.top->isVisible(); ++i)
            episode();
        if (closing && fault.isEmpty() && stage.top->isVisible()) {
            if (chance(rng, 60))
                type(field.typed(rng));
            leave(QStringLiteral("close"), [this] { stage.close(); });
        }
        return fault;
    }

    QStringList log;

private:
    RoadRun &run;
    const Stage &stage;
    Field field;
    Rng rng;
    Rng forms; // the forms of the numbers typed
    QString lastProgram; // the text the program last put in the field
    QString lastConfirmed; // the text of the last entry the user finished
    QString noNumber; // the last text typed that stands for no number
    QHash<QString, double> meant; // what each decorated text stands for
    int changes = 0;
    QTranslator translator;
    bool translated = false;
    QString fault;

    // One episode of use: an edit of the user's and mostly a way of ending
    // it, a step, or something the program does meanwhile.
    void episode()
    {
        const int roll = pick(rng, 0, 99);
        if (roll < 40) {
            const QString text = chance(rng, 30) && !lastConfirmed.isEmpty() ? lastConfirmed
                    : chance(rng, 15)                                        ? field.edit->text()
                                      : decorated(field.typed(rng));
            if (chance(rng, 75))
                type(text);
            else
                paste(text);
            if (chance(rng, 75))
                finish(pick(rng, 0, 99));
        } else if (roll < 46) {
            static const char *const none[] = {"abc", "x", "12a", "-", "1.2.3", "nan", "e5"};
            noNumber = QLatin1String(none[pick(rng, 0, int(std::size(none)) - 1)]);
            type(noNumber);
            if (chance(rng, 85))
                finish(pick(rng, 0, 99));
        } else if (roll < 52) {
            userEdit(QStringLiteral("empty"), [this] {
                QTest::keyClick(field.edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(field.edit, Qt::Key_Backspace);
            });
            if (chance(rng, 80))
                finish(pick(rng, 0, 99));
        } else if (roll < 60) {
            userEdit(QStringLiteral("undo"),
                     [this] { QTest::keyClick(field.edit, Qt::Key_Z, Qt::ControlModifier); });
            if (chance(rng, 60))
                finish(pick(rng, 0, 99));
        } else if (roll < 72) {
            step();
        } else if (roll < 90) {
            programAction(pick(rng, 0, 99));
        } else {
            finish(pick(rng, 0, 99));
        }
    }

    // A number as users also type it: with more decimals than the field
    // shows, a decimal comma, spaces; a Hz field's grouped in thousands or in
    // kHz, another field's whole number with three zeros after the point or
    // the comma; with a spelling of its unit; with the ideographic full stop
    // for the point, the minus sign for the hyphen; in full-width or
    // Arabic-Indic digits.  What it stands for is noted for the check of what
    // the field takes.
    QString decorated(QString text)
    {
        double value = 0;
        bool known = shownNumber(text, &value);
        // Less than half a step more, so that the number stays in range.
        const bool moreDecimals = !text.isEmpty() && text.back().isDigit() && chance(rng, 30);
        const int extra = moreDecimals ? pick(rng, 1, 4) : 0;
        const bool comma = chance(rng, 25);
        const bool spaced = chance(rng, 10);
        // The installers' forms come from a stream of their own: each seed's
        // actions stay what they were.
        const bool whole = !text.isEmpty()
                && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
        if (field.hertz && whole && value >= 1000 && chance(forms, 40)) {
            text = hertzForm(int(value));
        } else {
            const QStringRef digits = text.midRef(text.startsWith(QLatin1Char('-')) ? 1 : 0);
            const bool integral = !digits.isEmpty()
                    && std::all_of(digits.begin(), digits.end(),
                                   [](QChar c) { return c.isDigit(); });
            if (!field.hertz && !moreDecimals && integral && chance(forms, 10))
                text += QLatin1Char(chance(forms, 50) ? ',' : '.') + QStringLiteral("000");
            if (moreDecimals)
                text += text.contains(QLatin1Char('.')) ? QString::number(extra)
                                                        : QStringLiteral(".%1").arg(extra);
            if (comma)
                text.replace(QLatin1Char('.'), QLatin1Char(','));
            known = shownNumber(text, &value);
        }
        if (!field.units.isEmpty() && !text.isEmpty() && text.back().isDigit() && chance(forms, 25))
            text += QLatin1String(chance(forms, 50) ? " " : "")
                    + field.units.at(pick(forms, 0, field.units.size() - 1));
        if (chance(forms, 10))
            text.replace(QLatin1Char('.'), QChar(0x3002));
        if (chance(forms, 5))
            text.replace(QLatin1Char('-'), QChar(0x2212));
        if (chance(forms, 10))
            text = fullWidth(text);
        else if (chance(forms, 5))
            text = arabicDigits(text);
        if (spaced)
            text = QStringLiteral(" %1 ").arg(text);
        if (known)
            meant[text] = value;
        return text;
    }

    // A whole number of Hz from 1000 up as installers write it.
    QString hertzForm(int hz)
    {
        const QString thousands = QString::number(hz / 1000);
        const QString rest = QStringLiteral("%1").arg(hz % 1000, 3, 10, QLatin1Char('0'));
        switch (pick(forms, 0, 5)) {
        case 0:
            return thousands + QLatin1Char(',') + rest;
        case 1:
            return thousands + QLatin1Char('.') + rest;
        case 2:
            return thousands + QLatin1Char(' ') + rest;
        case 3:
            return thousands + QChar(0x202F) + rest;
        default: {
            QString k = QString::number(hz / 1000.0, 'f', 3);
            while (k.endsWith(QLatin1Char('0')))
                k.chop(1);
            if (k.endsWith(QLatin1Char('.')))
                k.chop(1);
            if (chance(forms, 30))
                k.replace(QLatin1Char('.'), QLatin1Char(','));
            static const char *const kilo[] = {"k", "K", " kHz", "kHz", " k"};
            return k + QLatin1String(kilo[pick(forms, 0, 4)]);
        }
        }
    }

    // A step of the owner's from the key or the wheel over the focused field.
    void step()
    {
        const bool up = chance(rng, 50);
        if (chance(rng, 65))
            confirm(up ? QStringLiteral("Up") : QStringLiteral("Down"),
                    [this, up] { key(up ? Qt::Key_Up : Qt::Key_Down); });
        else
            confirm(up ? QStringLiteral("wheel up") : QStringLiteral("wheel down"),
                    [this, up] { sendWheel(field.edit, up, field.edit->rect().center()); });
    }

    // A key or click that ends the entry (or, Escape, may leave it be).
    void finish(int roll)
    {
        if (roll < 20)
            confirm(QStringLiteral("Return"), [this] { key(Qt::Key_Return); });
        else if (roll < 30)
            step();
        else if (roll < 45)
            leave(QStringLiteral("Tab"), [this] { key(Qt::Key_Tab); });
        else if (roll < 53)
            leave(QStringLiteral("Shift+Tab"), [this] { key(Qt::Key_Backtab); });
        else if (roll < 63 && stage.other)
            leave(QStringLiteral("click another field"),
                  [this] { clickAt(stage.other, stage.other->rect().center()); });
        else if (roll < 73 && stage.chart)
            leave(QStringLiteral("click the chart"),
                  [this] { clickAt(stage.chart, QPoint(12, 12)); });
        else if (roll < 83)
            leave(QStringLiteral("click the ground"),
                  [this] { clickAt(stage.top, QPoint(3, stage.top->height() - 3)); });
        else if (roll < 91 && stage.switchChannel) {
            QString away;
            leave(QStringLiteral("channel switch"),
                  [this, &away] { away = stage.switchChannel(rng); });
            if (!away.isEmpty() && fault.isEmpty())
                fault = away;
        } else if (roll < 95 && stage.neighbour)
            leave(
                    QStringLiteral("slope step"), [this] { stage.neighbour(rng); }, true);
        else
            leave(QStringLiteral("Escape"), [this] { key(Qt::Key_Escape); });
    }

    void programAction(int roll)
    {
        if (roll < 25 && stage.refresh && field.edit->hasFocus())
            program(QStringLiteral("refresh of the channel"), [this] { stage.refresh(rng); });
        else if (roll < 40 && stage.drag)
            program(QStringLiteral("chart drag"), [this] { stage.drag(rng); });
        else if (roll < 65 && stage.reload)
            program(QStringLiteral("reload"), [this] { stage.reload(); });
        else if (roll < 75 && stage.recall)
            program(QStringLiteral("recall"), [this] { stage.recall(rng); });
        else
            program(QStringLiteral("language"), [this] { switchLanguage(); });
    }

    // The field focused as a user focuses it: a click on it.
    void focusField()
    {
        // A box the program showed (a recall's) may have taken the
        // activation: the user's next click brings the window back.
        if (QApplication::activeWindow() != stage.top) {
            QApplication::setActiveWindow(stage.top);
            (void)QTest::qWaitForWindowActive(stage.top);
        }
        if (field.edit->hasFocus())
            return;
        // Scrolled into view first, as a user scrolls to what they click.
        for (QWidget *p = field.edit->parentWidget(); p; p = p->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(p))
                area->ensureWidgetVisible(field.edit);
        const QPoint centre = field.edit->rect().center();
        clickAt(field.edit, centre);
        if (!field.edit->hasFocus() && fault.isEmpty()) {
            QWidget *top = field.edit->window();
            const QWidget *hit = top->childAt(field.edit->mapTo(top, centre));
            fault = QStringLiteral(
                            "a click on the field did not focus it (it landed on a %1 in a %2)")
                            .arg(QLatin1String(hit ? hit->metaObject()->className() : "window"),
                                 QLatin1String(
                                         hit && hit->parentWidget()
                                                 ? hit->parentWidget()->metaObject()->className()
                                                 : ""));
        }
    }

    void key(Qt::Key k)
    {
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target ? target : field.edit, k);
    }

    // A click through the window system, where a user's lands.
    void clickAt(QWidget *widget, QPoint pos)
    {
        QWidget *top = widget->window();
        const QPoint at = widget->mapTo(top, pos);
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }

    void type(const QString &text)
    {
        userEdit(QStringLiteral("type \"%1\"").arg(text), [this, text] {
            QTest::keyClick(field.edit, Qt::Key_A, Qt::ControlModifier);
            typeText(field.edit, text);
        });
    }

    void paste(const QString &text)
    {
        userEdit(QStringLiteral("paste \"%1\"").arg(text), [this, text] {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(field.edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field.edit, Qt::Key_V, Qt::ControlModifier);
        });
    }

    void switchLanguage()
    {
        if (translated) {
            QCoreApplication::removeTranslator(&translator);
        } else if (translator.load(QStringLiteral(":/language/korvex_%1.qm")
                                           .arg(chance(rng, 50) ? QStringLiteral("en")
                                                                : QStringLiteral("de")))) {
            QCoreApplication::installTranslator(&translator);
        }
        translated = !translated;
        QCoreApplication::processEvents();
    }

    void note(const QString &what)
    {
        log << QStringLiteral("%1 -> \"%2\"%3")
                        .arg(what, field.edit->text(),
                             field.edit->hasFocus() ? QString() : QStringLiteral(" (left)"));
    }

    // An edit of the user's: the field focused first.
    void userEdit(const QString &what, const std::function<void()> &edit)
    {
        focusField();
        edit();
        // The user's text: the program's stays what it was.
        changes = 0;
        note(what);
    }

    // What the program does: any text it leaves in the field is its own.
    void program(const QString &what, const std::function<void()> &action)
    {
        changes = 0;
        const bool focused = field.edit->hasFocus();
        const QString typing = field.edit->text();
        const bool edited = typing != lastProgram;
        action();
        settle();
        // A refresh keeps what the user is typing.
        if (what.startsWith(QLatin1String("refresh")) && edited && field.edit->text() != typing
            && fault.isEmpty())
            fault = QStringLiteral("%1 turned the typed \"%2\" into \"%3\"")
                            .arg(what, typing, field.edit->text());
        if (changes)
            lastProgram = field.edit->text();
        changes = 0;
        note(what);
        if (!focused || !field.edit->hasFocus())
            checkShown(what);
    }

    // A key that confirms the entry (Return) or steps from it: the field
    // keeps the focus, shows what the program made of it, and the amplifier
    // holds that.
    void confirm(const QString &what, const std::function<void()> &action)
    {
        focusField();
        const QString before = field.edit->text();
        const QString program = lastProgram;
        run.amp().clearLog();
        changes = 0;
        action();
        settle();
        // The entry is finished: what the field shows now is no edit.
        lastProgram = field.edit->text();
        changes = 0;
        note(what);
        if (what == QLatin1String("Return") && before.isEmpty())
            checkNothingSent(what, QStringLiteral("an emptied field confirmed"));
        else if (what == QLatin1String("Return") && before == noNumber)
            checkNothingSent(what, QStringLiteral("a text that is no number confirmed"));
        else if (what == QLatin1String("Return") && before == program)
            checkNothingSent(what, QStringLiteral("a field confirmed as the program showed it"));
        if (what == QLatin1String("Return"))
            checkTaken(what, before);
        checkShown(what);
        if (fault.isEmpty() && what == QLatin1String("Return") && before != noNumber)
            lastConfirmed = before;
    }

    // An action that takes the focus from the field (or, for a key the field
    // ignores, may keep it).
    // `writes` for a control whose own change is sent (a crossover's slope,
    // sent with the frequency): the field's value must stay what it was.
    void leave(const QString &what, const std::function<void()> &action, bool writes = false)
    {
        focusField();
        const QString before = field.edit->text();
        const double held = field.amp(run.amp());
        run.amp().clearLog();
        changes = 0;
        action();
        settle();
        changes = 0;
        const bool left = !field.edit->hasFocus();
        note(what);
        // A key the field ignores (Escape) may keep it; any press outside it
        // or Tab finishes the entry, whether or not the field keeps the focus.
        // Escape gives an entry up, the focus kept: the field shows the
        // program's text again and nothing is sent.  A dialog's Escape
        // closes it only once no entry is left to give up.
        const bool escape = what == QLatin1String("Escape")
                || (what == QLatin1String("close") && stage.top->isVisible());
        if (!left && escape) {
            checkNothingSent(what, QStringLiteral("an entry given up"));
            if (field.edit->text() != lastProgram && fault.isEmpty())
                fault = QStringLiteral("Escape left \"%1\" in the field, not \"%2\"")
                                .arg(field.edit->text(), lastProgram);
            checkShown(what);
            return;
        }
        const bool unedited = before.isEmpty() || before == lastProgram || before == noNumber;
        if (unedited && writes) {
            const double now = field.amp(run.amp());
            if (!same(now, held) && fault.isEmpty())
                fault = QStringLiteral("a field left %1 by %2: the amplifier's value went from "
                                       "%3 to %4")
                                .arg(before.isEmpty() ? "emptied" : "as the program showed it",
                                     what)
                                .arg(held)
                                .arg(now);
        } else if (before.isEmpty())
            checkNothingSent(what, QStringLiteral("an emptied field left"));
        else if (before == noNumber)
            checkNothingSent(what, QStringLiteral("a text that is no number left"));
        else if (before == lastProgram)
            checkNothingSent(what, QStringLiteral("a field left as the program showed it"));
        else
            checkTaken(what, before);
        checkShown(what);
        if (before != lastProgram && !before.isEmpty() && before != noNumber)
            lastConfirmed = before;
        lastProgram = field.edit->text();
    }

    // The worker done with all the window handed it.
    void settle()
    {
        QCoreApplication::processEvents();
        waitFor([this] {
            UsbThread *worker = run.window ? run.window->usbThread() : nullptr;
            return !worker || (!worker->isAwaitingAnswer() && worker->pendingCount() == 0);
        });
        driveTicks(2);
        checkCrossovers();
    }

    QStringList writes() const
    {
        QStringList out;
        for (const AmpRequest &r : run.amp().received())
            if (r.framed && r.direction == Report::DirWrite && r.command != Cmd::KeepAlive)
                out << RoadBytes::brief(r);
        return out;
    }

    void checkNothingSent(const QString &what, const QString &why)
    {
        const QStringList sent = writes();
        if (fault.isEmpty() && !sent.isEmpty())
            fault = QStringLiteral("%1 by %2: the amplifier received %3")
                            .arg(why, what, sent.join(QStringLiteral(", ")));
    }

    // A value the user typed, finished, is what the field shows.
    void checkTaken(const QString &what, const QString &typed)
    {
        double want = 0;
        double shown = 0;
        if (!fault.isEmpty() || typed == lastProgram || typed == noNumber)
            return;
        if (meant.contains(typed))
            want = meant.value(typed);
        else if (!shownNumber(typed, &want))
            return;
        if (!field.takesEveryTyped && (want < field.takenFrom || want > field.takenTo))
            return;
        const double tolerance
                = field.tolerance > 0 ? field.tolerance : 0.5 * std::pow(10.0, -field.decimals);
        if (!shownNumber(field.edit->text(), &shown) || std::abs(shown - want) > tolerance + 1e-6)
            fault = QStringLiteral("\"%1\" typed and finished by %2, the field shows \"%3\"")
                            .arg(typed, what, field.edit->text());
    }

    void checkShown(const QString &what)
    {
        if (!fault.isEmpty())
            return;
        double shown = 0;
        const double held = field.amp(run.amp());
        if (!shownNumber(field.edit->text(), &shown))
            fault = QStringLiteral("after %1 the field shows \"%2\", the amplifier holds %3")
                            .arg(what, field.edit->text())
                            .arg(held);
        else if (!same(shown, held))
            fault = QStringLiteral("after %1 the field shows \"%2\", the amplifier holds %3")
                            .arg(what, field.edit->text())
                            .arg(held);
    }

    // Equal as the field shows a value: no tolerance beyond its last digit.
    bool same(double a, double b) const
    {
        return QString::number(a + 0.0, 'f', field.decimals)
                == QString::number(b + 0.0, 'f', field.decimals);
    }

    void checkCrossovers()
    {
        for (const AmpRequest &r : run.amp().received()) {
            if (!r.framed || r.direction != Report::DirWrite
                || (r.command != Cmd::HighPass && r.command != Cmd::LowPass) || r.data.size() < 3)
                continue;
            const int hz = quint8(r.data[1]) | quint8(r.data[2]) << 8;
            if ((hz < 20 || hz > 20000) && fault.isEmpty())
                fault = QStringLiteral("a crossover write of %1 Hz: %2")
                                .arg(hz)
                                .arg(RoadBytes::brief(r));
        }
    }
};

QString levelText(Rng &rng, double lo, double hi)
{
    const double dB = std::round((lo + (hi - lo) * pick(rng, 0, 1000) / 1000.0) * 10) / 10;
    switch (pick(rng, 0, 3)) {
    case 0:
        return QString::number(dB, 'f', 1) + QStringLiteral("dB");
    case 1:
        return QString::number(qRound(dB)) + QStringLiteral(" dB");
    case 2:
        return QString::number(dB, 'f', 1);
    default:
        return QString::number(qRound(dB));
    }
}

QString frequencyText(Rng &rng)
{
    return QString::number(qRound(20 * std::pow(1000.0, pick(rng, 0, 1000) / 1000.0)));
}

// The kinds of a band row's fields, of output channel `c` or (`input`) of
// input `c`.
enum class BandField { Freq, Q, Gain };

Field bandField(EqBandRow *row, BandField f, bool input, int c, int b)
{
    Field field;
    const QString owner
            = QStringLiteral("%1 %2 band %3").arg(input ? "input" : "output").arg(c + 1).arg(b + 1);
    auto band = [input, c, b](const EmulatedAmplifier &amp) {
        const AppVar img = amp.image(0);
        return input ? img.in[c].bands[b] : img.out[c].bands[b];
    };
    switch (f) {
    case BandField::Freq:
        field.kind = owner + QStringLiteral(" frequency");
        field.edit = row->freqEdit();
        field.amp = [band](const EmulatedAmplifier &amp) { return double(band(amp).freq); };
        field.decimals = 0;
        field.typed = frequencyText;
        field.takesEveryTyped = true;
        field.units = QStringList{"Hz"};
        field.hertz = true;
        break;
    case BandField::Q:
        field.kind = owner + QStringLiteral(" Q");
        field.edit = row->qEdit();
        field.amp = [band](const EmulatedAmplifier &amp) { return band(amp).q / 100.0; };
        field.decimals = 2;
        field.typed = [](Rng &rng) { return number(rng, pick(rng, 40, 1000) / 100.0, 2); };
        break;
    case BandField::Gain:
        field.kind = owner + QStringLiteral(" gain");
        field.edit = row->gainEdit();
        field.amp = [band](const EmulatedAmplifier &amp) { return (150 - band(amp).gain) / 10.0; };
        field.decimals = 1;
        field.typed = [](Rng &rng) { return number(rng, pick(rng, -150, 150) / 10.0, 1); };
        field.units = QStringList{"dB"};
        break;
    }
    return field;
}

quint32 replaySeed(bool *set)
{
    const QByteArray text = qgetenv("KORVEX_FIELD_SEED");
    bool ok = false;
    const quint32 seed = text.toUInt(&ok);
    *set = ok;
    return seed;
}

// The seeds of a row: `count` from `base`, or the one to replay.
QVector<quint32> seedsOf(quint32 base, int count)
{
    bool replay = false;
    const quint32 one = replaySeed(&replay);
    if (replay)
        return {one};
    QVector<quint32> seeds;
    for (int i = 0; i < count; ++i)
        seeds << base + quint32(i);
    return seeds;
}

// The channels a user edits: each that shows its own strip, not a bridged
// pair's right one.
QVector<int> editableChannels(ModelWindow *w)
{
    QVector<int> out;
    for (int c = 0; c < w->profile().outputs; ++c)
        if (OutputStrip *s = stripOf(w, c))
            if (s->levelEdit()->isEnabled() && s->isVisible())
                out << c;
    return out;
}

// A click on `widget`'s middle through its window's handle, scrolled into
// view first as a user scrolls to what they click.
void clickThroughWindow(QWidget *widget)
{
    for (QWidget *p = widget->parentWidget(); p; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p))
            area->ensureWidgetVisible(widget);
    QWidget *top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(top, widget->rect().center()));
    QCoreApplication::processEvents();
}

bool showChannel(ModelWindow *w, int c)
{
    if (w->currentChannel() == c)
        return true;
    clickThroughWindow(stripOf(w, c)->channelButton());
    return w->currentChannel() == c;
}

// A field that shows exactly what the amplifier holds; else the fault.
QString shownFault(const Field &f, const EmulatedAmplifier &amp)
{
    double shown = 0;
    const double held = f.amp(amp);
    if (shownNumber(f.edit->text(), &shown)
        && QString::number(shown + 0.0, 'f', f.decimals)
                == QString::number(held + 0.0, 'f', f.decimals))
        return QString();
    return QStringLiteral("%1 shows \"%2\", the amplifier holds %3")
            .arg(f.kind, f.edit->text())
            .arg(held);
}

// An Escape where the user's keys go: the focused control, or the dialog.
void escapeIn(QWidget *dialog)
{
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : dialog, Qt::Key_Escape);
}

QString faultText(quint32 seed, const QString &kind, const QString &fault, const QStringList &log)
{
    return QStringLiteral("seed %1, %2: %3\n    %4")
            .arg(seed)
            .arg(kind, fault, log.join(QStringLiteral("\n    ")));
}

// Every fault in the log (a test message is cut short), the first in the
// failure.
QString faultSummary(const QStringList &faults)
{
    for (const QString &f : faults)
        qWarning().noquote() << f;
    return faults.isEmpty() ? QString()
                            : QStringLiteral("%1\n(%2 failing sequences, each logged above)")
                                      .arg(faults.first())
                                      .arg(faults.size());
}

bool readingDone(ModelWindow *w)
{
    return !w->dsp()->isTransferRunning() && !w->loadingBox();
}

// Models with different field sets, and how many sequences each runs.
void addModelRows(int sequences)
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<int>("sequences");
    QTest::newRow("W47") << quint32(Model::W47) << sequences;
    QTest::newRow("J35") << quint32(Model::J35) << sequences;
    QTest::newRow("F5") << quint32(Model::F5) << sequences * 2 / 3;
}

// The row's model linked up on the seeded amplifier; null when it did not.
std::unique_ptr<RoadRun> linkedRun()
{
    auto run = std::make_unique<RoadRun>(rowModel());
    return run->start() ? std::move(run) : nullptr;
}

} // namespace

void TestFieldProperty::windowFields_data()
{
    addModelRows(12);
}

// The fields of the window itself: a band's frequency, Q and gain, the two
// crossover frequencies, a channel's level and delay (in each unit) and the
// master level.
void TestFieldProperty::windowFields()
{
    QFETCH(int, sequences);
    const std::unique_ptr<RoadRun> linked = linkedRun();
    QVERIFY(linked);
    RoadRun &run = *linked;
    ModelWindow *w = run.window;
    const QVector<int> channels = editableChannels(w);
    QVERIFY(!channels.isEmpty());

    Stage stage;
    stage.top = w;
    stage.chart = w->splinePanel();
    stage.reload = [w] { w->reloadFromLiveImage("TestFieldProperty"); };
    stage.recall = [w](Rng &rng) {
        w->onLoadSingleSceneOnDsp(pick(rng, 1, AppVarLimits::SceneCount - 1));
        waitFor([w] { return w->dsp()->isTransferRunning(); }, 2000);
        waitFor([w] { return readingDone(w); });
    };
    stage.close = [w] { w->close(); };

    // Every sequence runs; the faults of all are told at the end.
    QStringList faults;
    const quint32 base = 1000 * quint32(rowModel());
    const QVector<quint32> seeds = seedsOf(base, sequences);
    for (int s = 0; s < seeds.size(); ++s) {
        const quint32 seed = seeds[s];
        Rng rng(seed);
        const int c = channels[pick(rng, 0, channels.size() - 1)];
        QVERIFY(showChannel(w, c));
        // Every kind in turn, by the seed, so that a replay picks it again.
        const int kind = int(seed % 8);
        Field field;
        std::function<void(Rng &)> drag;
        std::function<void(Rng &)> neighbour;
        OutputStrip *strip = stripOf(w, c);
        const int b = pick(rng, 0, AppVarLimits::OutputBands - 1);
        if (kind <= 2) {
            EqBandRow *row = w->eqPanel(c)->table()->row(b);
            field = bandField(row, BandField(kind), false, c, b);
            drag = [w, b, kind](Rng &r) {
                if (kind == 1)
                    emit w->splinePanel()->QValDrag(b, pick(r, 40, 1000) / 100.0);
                else
                    emit w->splinePanel()->eqDragFreqAndGain(b, frequencyText(r).toInt(),
                                                             pick(r, -150, 150) / 10.0);
            };
        } else if (kind <= 4) {
            const bool low = kind == 4;
            field.kind = QStringLiteral("output %1 %2-pass frequency")
                                 .arg(c + 1)
                                 .arg(low ? "low" : "high");
            field.edit = w->filter(c)->freqField(low);
            field.amp = [c, low](const EmulatedAmplifier &amp) {
                const AppVar img = amp.image(0);
                return double(low ? img.out[c].lpFreq : img.out[c].hpFreq);
            };
            field.decimals = 0;
            field.typed = frequencyText;
            field.takesEveryTyped = true;
            field.units = QStringList{"Hz"};
            field.hertz = true;
            neighbour = [w, c, low](Rng &r) {
                CCCombox *slope = w->filter(c)->slopeSelector(low);
                const bool linkwitz
                        = w->filter(c)->typeSelector(low)->currentIndex() == FilterLinkwitz;
                slope->setFocus(Qt::TabFocusReason);
                slope->setCurrentIndex(linkwitz ? 2 * pick(r, 0, (slope->count() - 1) / 2)
                                                : pick(r, 0, slope->count() - 1));
            };
            drag = [w, low](Rng &r) {
                emit w->splinePanel()->filterDragFreq(low ? 1 : 0, frequencyText(r).toInt());
            };
        } else if (kind == 5) {
            field.kind = QStringLiteral("output %1 level").arg(c + 1);
            field.edit = strip->levelEdit();
            field.amp = [c](const EmulatedAmplifier &amp) {
                return levelOf(amp.image(0).out[c].levelWord);
            };
            field.typed = [](Rng &r) { return levelText(r, -40, 0); };
            field.takesEveryTyped = true;
            field.units = QStringList{"dB"};
        } else if (kind == 6) {
            // A unit chosen by the user first: the button steps through them.
            for (int k = pick(rng, 0, 2); k > 0; --k)
                QTest::mouseClick(strip->unitButton(), Qt::LeftButton);
            const int unit = strip->unit();
            field.kind
                    = QStringLiteral("output %1 delay in %2").arg(c + 1).arg(delayUnitText(unit));
            field.edit = strip->delayEdit();
            field.amp = [c, unit](const EmulatedAmplifier &amp) {
                return delayIn(amp.image(0).out[c].phaseDelayWord & 0x7FFF, unit);
            };
            field.decimals = 3;
            // A sample short of the limit, so that a whole number typed stays
            // in range.
            const double limit = delayIn(w->profile().delayLimit - 1, unit);
            field.typed
                    = [limit](Rng &r) { return number(r, limit * pick(r, 0, 1000) / 1000.0, 3); };
            // What is taken is the count of samples the number rounds up to.
            field.takesEveryTyped = true;
            field.tolerance = delayIn(1, unit) + 0.0005;
            // As the unit button and the delay calculator's caption show
            // the unit, in every language.
            static const QStringList spellings[] = {
                    {"ms", QString::fromUtf8("毫秒")},
                    {"cm", QString::fromUtf8("厘米")},
                    {"inch", "in", QString::fromUtf8("英寸"), "Zoll", "pouce", "pollici",
                     "pulgadas", QString::fromUtf8("인치")},
            };
            field.units = spellings[unit];
        } else {
            field.kind = QStringLiteral("master level");
            field.edit = w->totalVolPanel()->levelField();
            // In whole dB, towards 0 dB, as the window shows the device's
            // level: -12.5 dB shows as -12dB.
            field.amp = [](const EmulatedAmplifier &amp) {
                return -double((amp.image(0).masterLevelWord & 0x7FFF) / 10);
            };
            field.decimals = 0;
            // Whole dB, as the field shows them.
            field.typed = [](Rng &r) {
                const QString db = QString::number(-pick(r, 0, 50));
                const int form = pick(r, 0, 2);
                return form == 0 ? db
                                 : db + (form == 1 ? QStringLiteral("dB") : QStringLiteral(" dB"));
            };
            field.takesEveryTyped = true;
            field.units = QStringList{"dB"};
        }
        QVERIFY(field.edit);
        stage.drag = drag;
        stage.neighbour = neighbour;
        const int other = channels[pick(rng, 0, channels.size() - 1)];
        stage.other = field.edit == stripOf(w, other)->levelEdit()
                ? w->totalVolPanel()->levelField()
                : stripOf(w, other)->levelEdit();
        // The field's kind on another channel: what its editors show there.
        const auto fieldAt = [w, kind, b](int ch) {
            Field f;
            OutputStrip *at = stripOf(w, ch);
            if (kind <= 2) {
                f = bandField(w->eqPanel(ch)->table()->row(b), BandField(kind), false, ch, b);
            } else if (kind <= 4) {
                const bool low = kind == 4;
                f.kind = QStringLiteral("output %1 crossover").arg(ch + 1);
                f.edit = w->filter(ch)->freqField(low);
                f.amp = [ch, low](const EmulatedAmplifier &amp) {
                    const AppVar img = amp.image(0);
                    return double(low ? img.out[ch].lpFreq : img.out[ch].hpFreq);
                };
                f.decimals = 0;
            } else if (kind == 5) {
                f.kind = QStringLiteral("output %1 level").arg(ch + 1);
                f.edit = at->levelEdit();
                f.amp = [ch](const EmulatedAmplifier &amp) {
                    return levelOf(amp.image(0).out[ch].levelWord);
                };
            } else if (kind == 6) {
                const int unit = at->unit();
                f.kind = QStringLiteral("output %1 delay").arg(ch + 1);
                f.edit = at->delayEdit();
                f.amp = [ch, unit](const EmulatedAmplifier &amp) {
                    return delayIn(amp.image(0).out[ch].phaseDelayWord & 0x7FFF, unit);
                };
                f.decimals = 3;
            }
            return f;
        };
        stage.switchChannel = [w, c, &channels, &run, fieldAt](Rng &r) {
            int away = channels[pick(r, 0, channels.size() - 1)];
            if (away == c)
                away = channels.value(channels.indexOf(c) + 1, channels[0]);
            if (!showChannel(w, away))
                return QStringLiteral("the channel did not switch");
            // The channel switched to shows what the amplifier holds for it.
            const Field there = fieldAt(away);
            const QString fault = there.edit ? shownFault(there, run.amp()) : QString();
            if (!showChannel(w, c))
                return QStringLiteral("the channel did not switch back");
            return fault.isEmpty() ? QString() : QStringLiteral("after the switch, ") + fault;
        };
        // The channel's refresh with the focus left in the field: a notch
        // over the gain slider of another band of it, or the program's own
        // after an edit of another band's Q.
        const int otherBand = (b + 1 + pick(rng, 0, 29)) % AppVarLimits::OutputBands;
        stage.refresh = [w, c, otherBand](Rng &r) {
            if (chance(r, 50)) {
                QWidget *slider = w->eqPanel(c)->table()->row(otherBand)->gainSlider();
                if (slider->isVisible()) {
                    QWidget *top = slider->window();
                    wheelAt(top, chance(r, 50), slider->mapTo(top, slider->rect().center()));
                    return;
                }
            }
            w->onEqDragQVal(otherBand, pick(r, 40, 1000) / 100.0);
        };
        const bool last = s + 1 == seeds.size();
        Sequence sequence(run, stage, field, seed);
        const QString fault = sequence.play(
                pick(rng, 4, 8), last && !qEnvironmentVariableIsSet("KORVEX_FIELD_SEED"));
        if (!fault.isEmpty())
            faults << faultText(seed, field.kind, fault, sequence.log);
        // The next sequence starts with no field focused.
        if (QWidget *f = QApplication::focusWidget())
            f->clearFocus();
        waitFor([w] {
            const UsbThread *worker = w->usbThread();
            return !worker || (!worker->isAwaitingAnswer() && worker->pendingCount() == 0);
        });
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faultSummary(faults)));
}

void TestFieldProperty::dialogFields_data()
{
    addModelRows(9);
}

// The fields of the dialogs over the window: the input settings' band
// frequency, Q and gain and input levels; the mixer's input levels; the
// settings' mix level and power-save time.  Each sequence opens its dialog
// and ends by closing it.
void TestFieldProperty::dialogFields()
{
    QFETCH(int, sequences);
    const std::unique_ptr<RoadRun> linked = linkedRun();
    QVERIFY(linked);
    RoadRun &run = *linked;
    ModelWindow *w = run.window;

    QStringList faults;
    const quint32 base = 1000 * quint32(rowModel()) + 500;
    for (const quint32 seed : seedsOf(base, sequences)) {
        Rng rng(seed);
        const int dialog = int(seed % 3);
        QString fault = QStringLiteral("the dialog did not open");
        QString kind;
        QStringList log;
        auto runIn = [&](const Stage &stage, const Field &field) {
            kind = field.kind;
            if (!field.edit) {
                fault = QStringLiteral("no field");
                stage.close();
                return;
            }
            Sequence sequence(run, stage, field, seed);
            fault = sequence.play(pick(rng, 3, 6), true);
            log = sequence.log;
            if (QApplication::activeModalWidget() == stage.top)
                stage.close();
        };
        // The window's title bar knows what the amplifier holds from its
        // answers to the keep-alive, which the dialogs open with.
        run.amp().clearLog();
        waitFor([&run] {
            for (const AmpRequest &r : run.amp().received())
                if (r.command == Cmd::KeepAlive)
                    return true;
            return false;
        });
        driveTicks(2);
        if (dialog == 0) {
            whenModal<HighInputPanel>([&](HighInputPanel *panel) {
                if (!waitFor([panel] { return panel->pages().size() == panel->inputCount(); })) {
                    panel->reject();
                    return;
                }
                const int i = pick(rng, 0, panel->inputCount() - 1);
                const int b = pick(rng, 0, AppVarLimits::InputBands - 1);
                if (panel->currentInput() != i) {
                    CCChnBtn *name = panel->strips().at(i)->channelButton();
                    QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, name->rect().center());
                }
                const int f = pick(rng, 0, 3);
                Field field;
                if (f < 3) {
                    field = bandField(panel->pages().at(i)->row(b), BandField(f), true, i, b);
                } else {
                    field.kind = QStringLiteral("input %1 level").arg(i + 1);
                    field.edit = panel->strips().at(i)->levelEdit();
                    field.amp = [i](const EmulatedAmplifier &amp) {
                        return levelOf(amp.image(0).in[i].levelWord);
                    };
                    field.typed = [](Rng &r) { return levelText(r, -40, 0); };
                    field.takesEveryTyped = true;
                    field.units = QStringList{"dB"};
                }
                Stage stage;
                stage.top = panel;
                stage.chart = panel->chart();
                stage.other = panel->strips().at((i + 1) % panel->inputCount())->levelEdit();
                if (f < 3)
                    stage.drag = [panel, b, f](Rng &r) {
                        if (f == 1)
                            panel->onEqDragQVal(b, pick(r, 40, 1000) / 100.0);
                        else
                            panel->onEqDragFreqAndGain(b, frequencyText(r).toInt(),
                                                       pick(r, -150, 150) / 10.0);
                    };
                if (panel->inputCount() > 1)
                    stage.switchChannel = [panel, i](Rng &) {
                        auto click = [panel](int k) {
                            clickThroughWindow(panel->strips().at(k)->channelButton());
                            return panel->currentInput() == k;
                        };
                        return click((i + 1) % panel->inputCount()) && click(i)
                                ? QString()
                                : QStringLiteral("the channel did not switch");
                    };
                stage.close = [panel, &rng] {
                    if (chance(rng, 50))
                        escapeIn(panel);
                    else
                        panel->close();
                };
                runIn(stage, field);
            });
            emit w->sceneMiscPanel()->showInputDetail();
        } else if (dialog == 1) {
            whenModal<InputVolDialog>([&](InputVolDialog *d) {
                d->applySourceRows();
                QVector<QPair<int, int>> open;
                for (int c = 0; c < d->profile().channels; ++c)
                    for (int r = 0; r < d->profile().rows; ++r)
                        if (d->slider(c, r)->isSliderEnabled())
                            open << qMakePair(c, r);
                if (open.size() < 2) {
                    kind = QStringLiteral("mixer input level");
                    fault = QString();
                    d->reject();
                    return;
                }
                const auto at = open[pick(rng, 0, open.size() - 1)];
                const int c = at.first;
                const int src = d->inputOfRow(at.second);
                Field field;
                field.kind
                        = QStringLiteral("output %1 mixer input %2 level").arg(c + 1).arg(src + 1);
                field.edit = d->slider(c, at.second)->levelField();
                field.amp = [c, src](const EmulatedAmplifier &amp) {
                    return -double(amp.image(0).out[c].mixerVolumes[src]);
                };
                field.decimals = 0;
                field.typed = [](Rng &r) { return QString::number(-pick(r, 0, 60)); };
                field.takesEveryTyped = true;
                field.units = QStringList{"dB"};
                const auto o = open[(open.indexOf(at) + 1) % open.size()];
                Stage stage;
                stage.top = d;
                stage.other = d->slider(o.first, o.second)->levelField();
                stage.close = [d] { escapeIn(d); };
                runIn(stage, field);
            });
            // A source whose rows the dialog has: the first entries of every
            // model's selector.
            w->musicSrcCombo()->setCurrentIndex(pick(rng, 0, 1));
            waitFor([w] {
                return !w->usbThread()->isAwaitingAnswer() && w->usbThread()->pendingCount() == 0;
            });
            QMetaObject::invokeMethod(w->sceneMiscPanel(), "onBtnMixVol");
        } else {
            whenModal<CCG9Config>([&](CCG9Config *d) {
                const bool power = pick(rng, 0, 1);
                Field field;
                if (power) {
                    auto *check = d->findChild<QCheckBox *>(QStringLiteral("powerCheck"));
                    if (check && !check->isChecked())
                        check->click();
                    field.kind = QStringLiteral("power-save time");
                    field.edit = d->findChild<QLineEdit *>(QStringLiteral("powerEdit"));
                    field.amp = [](const EmulatedAmplifier &amp) {
                        return double(amp.powerWord() & 0x7FFF);
                    };
                    field.decimals = 0;
                    field.typed = [](Rng &r) {
                        const int s = pick(r, 10, 3600);
                        return chance(r, 50) ? QString::number(s)
                                             : QString::number(s) + QStringLiteral("s");
                    };
                    field.takenFrom = 30;
                    field.takenTo = 600;
                    field.units = QStringList{"s", QString::fromUtf8("초")};
                } else {
                    field.kind = QStringLiteral("mix level");
                    field.edit = d->findChild<QLineEdit *>(QStringLiteral("mixEdit"));
                    field.amp = [](const EmulatedAmplifier &amp) {
                        return -double(amp.image(0).hiLevelVolume & 0x7F);
                    };
                    field.decimals = 0;
                    field.typed = [](Rng &r) {
                        const int db = -pick(r, 0, 60);
                        return chance(r, 50) ? QString::number(db)
                                             : QString::number(db) + QStringLiteral("dB");
                    };
                    field.takesEveryTyped = true;
                    field.units = QStringList{"dB"};
                }
                Stage stage;
                stage.top = d;
                stage.other = d->findChild<QLineEdit *>(QStringLiteral("hlEdit"));
                stage.close = [d] { escapeIn(d); };
                runIn(stage, field);
            });
            QMetaObject::invokeMethod(w->findChild<CCTitleBar *>(), "onConfig");
        }
        if (!fault.isEmpty())
            faults << faultText(seed, kind, fault, log);
        QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faultSummary(faults)));
}

QTEST_MAIN(TestFieldProperty)
#include "tst_fieldproperty.moc"
