#pragma once
// The colour of an alert's button: blue for information, red for a question with a cost
// (leaving a level, the game), magenta and yellow for the rest.
enum class AlertType { blue = 0, red = 1, magenta = 2, yellow = 3 };
