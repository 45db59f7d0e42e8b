#pragma once
// The timed quest records, read and written as a tagged union of QuestForm (tags 0 to 4).
// No screen reads them; they exist in the file format and the type registry.

#include "master/duration_form.h"

namespace Kiln::Entities::Forms {

class QuestForm : public DurationForm {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.QuestForm";

protected:
    QuestForm() = default;
};

class Normal : public QuestForm {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.Normal";

    int32_t SlateId = 0;
};

class WorldEvent final : public Normal {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.WorldEvent";
};

class Challenge final : public QuestForm {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.Challenge";
};

class Key final : public QuestForm {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.Key";
};

class Weekly final : public QuestForm {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.Weekly";
};

}  // namespace Kiln::Entities::Forms
