/*
 * Fills the running test's data table from modelTable(), in index order.
 */
#include "modelrows.h"

#include "modelflags.h"

#include <QtTest>

void addModelRows()
{
    QTest::addColumn<quint32>("model");
    for (int k = 0; k < Model::Count; ++k)
        QTest::newRow(modelTable()[k].label) << quint32(modelTable()[k].flag);
}
