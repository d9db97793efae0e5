// Saves a picture of each calculator window after a short calculation, for looking at
// them: calc-standard.png, calc-scientific.png and calc-programmer.png in the folder given
// as the first argument (the working folder when none is given).

#include <orvkit/calculators/OrvkitCalcForm.h>
#include <orvkit/calculators/OrvkitProgCalcForm.h>
#include <orvkit/calculators/OrvkitSciCalcForm.h>

#include <QApplication>
#include <QDir>
#include <initializer_list>

using namespace orv;

namespace {

void Shoot(TOrvCalcFormBase& form, std::initializer_list<TOrvCalcOp> ops, const QString& file)
{
    form.show();
    for (const TOrvCalcOp op : ops)
        form.Perform(op);
    QApplication::processEvents();
    form.grab().save(file);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    TOrvCalcForm standard;
    Shoot(standard, {copDigit1, copDigit2, copPoint, copDigit5, copMultiply, copLeftBracket, copDigit3,
                     copAdd, copDigit4, copRightBracket, copEquals, copMemoryAdd},
          folder.filePath(QStringLiteral("calc-standard.png")));

    TOrvSciCalcForm scientific;
    Shoot(scientific, {copPi, copDivide, copDigit6, copEquals, copSin},
          folder.filePath(QStringLiteral("calc-scientific.png")));

    TOrvProgCalcForm programmer;
    Shoot(programmer, {copDigit2, copDigit5, copDigit5, copAnd, copDigit1, copDigit5, copEquals},
          folder.filePath(QStringLiteral("calc-programmer.png")));
    return 0;
}
