#pragma once
// Committed save files that a test compares its output with, byte for byte,
// and a readable account of how two saves differ (line, field, both values).
//
// When a rule changes on purpose, rewrite the fixtures from the new output:
//     BITOPLAV_REGENERATE_FIXTURES=1 ctest -R 'SaveFixture|GoldenRun'
// (from the build folder), then read `git diff tests/fixtures` before
// committing it: every changed line there is a changed rule.

#include <QByteArray>
#include <QString>

namespace bp {

// The path of a file in tests/fixtures.
QString fixturePath(const QString& name);
// The fixture's bytes; empty when it does not exist.
QByteArray readFixture(const QString& name);

// Empty when `actual` matches the fixture; otherwise what differs, line by
// line. In regeneration mode the fixture is rewritten and the answer is empty.
QString compareWithFixture(const QString& name, const QByteArray& actual);

// Line-by-line differences of two save files, each line named by its field.
QString saveDifferences(const QByteArray& expected, const QByteArray& actual);

}  // namespace bp
