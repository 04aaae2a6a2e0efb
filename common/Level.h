#pragma once
// Outcome levels of the runtime's managers: every file operation and every
// window handler answers one of these.
enum class Level { Benign = 0, User = 1, Program = 2, Fatal = 3, Cancel = 4, Notify = 5 };
