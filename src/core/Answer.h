#pragma once

namespace fs {

// The judgement of one answer: how the quiz counts it, how the state is coloured and which
// circle pointer marks it.
enum class Answer { Wrong, Right };

}  // namespace fs
