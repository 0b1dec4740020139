#pragma once
// The journal's texts in one language: a title and a description per task, in task id order,
// read from "Localization/Journal/" + the language's name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct JournalItem {
    std::string title;
    std::string description;
};

class JournalData {
public:
    static constexpr const char* Folder = "Localization/Journal/";

    std::vector<JournalItem> items;

    // `file` names the text in a refusal; the first fault is kept in `error`.
    static std::optional<JournalData> Read(std::string_view text, const std::string& file,
                                           std::string* error = nullptr);
};
