// A walk on the server: one statement streamed to the end of its range, its
// rows taken as the server sends them, while nothing else needs the
// connection. Until its last row the connection can take no other
// statement, so the first one between the walk's rows ends the stream
// (MariaDbConnection::EndStream); from then on the walk reads on from the last row
// it gave in batches gathered whole into the client, which leave the
// connection free between its rows.
//
//   Closed ──Next──▶ Streaming ──its last row────────────────────────────────▶ Exhausted
//     ▲                 │ another statement needed the connection,                 ▲
//     │                 ▼ or the server cut the stream                             │
//     │            Interrupted ──Next──▶ Gathered ──a batch short of full──────────┘
//     │                 ▲                │  ▲
//     │                 └── connection ──┘  └── a full batch: Next reads the next one
//     │                     renewed
//     └── a turn of direction or a failed read, from any state
#include "common/data/Cursor.h"

namespace sql {
namespace {

// Rows of a gathered batch: a walk read between other statements (a lookup
// per row) runs a statement per batch, and one left early has read at most
// a batch ahead.
constexpr int kGatheredBatch = 8192;

class MariaDb final : public Cursor {
public:
    MariaDb(Database& db, WalkRange range, KeyPosition::Kind from, DbRow values)
        : Cursor(db, std::move(range), from, std::move(values)) {}

    Step Next(Direction direction, const StoredRow& given) override {
        if (direction != Heading()) {
            TurnBack(direction);
            Enter(State::Closed);
        }
        for (;;) {
            if ((state_ == State::Streaming || state_ == State::Gathered) && !Live()) {
                End();
                Enter(State::Interrupted);
            }
            switch (state_) {
            case State::Exhausted: return Step::Done;
            case State::Closed:
                if (!Start(given, 0, true)) return Step::Failed;
                Enter(State::Streaming);
                break;
            case State::Interrupted:
                if (!StartBatch(given)) return Step::Failed;
                Enter(State::Gathered);
                break;
            case State::Streaming:
            case State::Gathered: break;
            }
            const Step step = Reading().Next();
            if (step == Step::Row) {
                ++batchRows_;
                Gave();
                return step;
            }
            // A stream the server cut reads on from the last row given.
            if (step == Step::Failed && Reading().Interrupted()) continue;
            if (step == Step::Failed) {
                End();
                Enter(State::Closed);
                return step;
            }
            if (state_ == State::Gathered && batchRows_ == kGatheredBatch) {
                if (!StartBatch(given)) {
                    Enter(State::Interrupted);
                    return Step::Failed;
                }
                Enter(State::Gathered);
                continue;
            }
            End();
            Enter(State::Exhausted);
            return Step::Done;
        }
    }

private:
    enum class State { Closed, Streaming, Interrupted, Gathered, Exhausted };

    bool StartBatch(const StoredRow& given) {
        batchRows_ = 0;
        return Start(given, kGatheredBatch, false);
    }

    // Only the moves drawn above; a statement open exactly while Streaming
    // or Gathered.
    void Enter(State next) {
        [[maybe_unused]] const bool drawn =
            next == State::Closed || (state_ == State::Closed && next == State::Streaming) ||
            (state_ == State::Streaming && (next == State::Interrupted || next == State::Exhausted)) ||
            (state_ == State::Interrupted && next == State::Gathered) ||
            (state_ == State::Gathered &&
             (next == State::Gathered || next == State::Interrupted || next == State::Exhausted));
        Q_ASSERT_X(drawn, "MariaDbCursor", "a move the drawing does not have");
        Q_ASSERT_X(HasStatement() == (next == State::Streaming || next == State::Gathered), "MariaDbCursor",
                   "a statement open outside Streaming and Gathered");
        state_ = next;
    }

    State state_ = State::Closed;
    int batchRows_ = 0;
};

}  // namespace

std::unique_ptr<Cursor> MariaDbCursor(Database& db, WalkRange range, KeyPosition::Kind from, DbRow values) {
    return std::make_unique<MariaDb>(db, std::move(range), from, std::move(values));
}

}  // namespace sql
