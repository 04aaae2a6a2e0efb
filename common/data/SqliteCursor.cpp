// A walk on the embedded database: its statement is stepped row by row to
// the end of its range. The connection ends it before another statement
// could make it see an old state of the file (Connection::BeforeStatement),
// and it then reads on from the last row it gave.
//
//            Next: the statement from where the walk stands
//   Closed ──────────────────────────────────────────────────▶ Running ──its last row──▶ Exhausted
//     ▲  ▲                                                        │                        │
//     │  └── ended by the connection, a failed step, a turn ──────┘                        │
//     └────────────────────────────── a turn of direction ─────────────────────────────────┘
#include "common/data/Cursor.h"

namespace sql {
namespace {

class Sqlite final : public Cursor {
public:
    Sqlite(Database& db, WalkRange range, KeyPosition::Kind from, DbRow values)
        : Cursor(db, std::move(range), from, std::move(values)) {}

    Step Next(Direction direction, const StoredRow& given) override {
        if (direction != Heading()) {
            TurnBack(direction);
            Enter(State::Closed);
        }
        if (state_ == State::Running && !Live()) {
            End();
            Enter(State::Closed);
        }
        if (state_ == State::Exhausted) return Step::Done;
        if (state_ == State::Closed) {
            if (!Start(given, 0, false)) return Step::Failed;
            Enter(State::Running);
        }
        const Step step = Reading().Next();
        if (step == Step::Row) {
            Gave();
            return step;
        }
        End();
        Enter(step == Step::Done ? State::Exhausted : State::Closed);
        return step;
    }

private:
    enum class State { Closed, Running, Exhausted };

    // Only the moves drawn above; a statement open exactly while Running.
    void Enter(State next) {
        [[maybe_unused]] const bool drawn =
            next == state_ || (state_ == State::Closed && next == State::Running) ||
            (state_ == State::Running && (next == State::Closed || next == State::Exhausted)) ||
            (state_ == State::Exhausted && next == State::Closed);
        Q_ASSERT_X(drawn, "SqliteCursor", "a move the drawing does not have");
        Q_ASSERT_X(HasStatement() == (next == State::Running), "SqliteCursor", "a statement open outside Running");
        state_ = next;
    }

    State state_ = State::Closed;
};

}  // namespace

std::unique_ptr<Cursor> SqliteCursor(Database& db, WalkRange range, KeyPosition::Kind from, DbRow values) {
    return std::make_unique<Sqlite>(db, std::move(range), from, std::move(values));
}

}  // namespace sql
