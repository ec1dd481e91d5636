#include "easel/host/notation.h"

#include <locale>
#include <sstream>

#include "easel/host/string_ids.h"

namespace easel {
namespace {

std::string code(TypeId id) {
  if (const std::string* identifier = identifierOf(id)) return '"' + *identifier + '"';
  return '\'' + codeToText(id) + '\'';
}

// As %g, but deaf to the locale that a plug-in's toolkit may have set.
std::string number(double value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << value;
  return text.str();
}

std::string describe(const Value& value);

std::string describe(int32_t value) { return std::to_string(value); }
std::string describe(double value) { return number(value) + 'f'; }
std::string describe(bool value) { return value ? "true" : "false"; }
std::string describe(const std::string& text) { return '`' + text + '`'; }
std::string describe(const UnitFloat& value) {
  return number(value.value) + '@' + code(value.unit);
}
std::string describe(const Enumerated& value) { return code(value.type) + '.' + code(value.value); }
std::string describe(const Class& value) { return "class(" + code(value.id) + ')'; }
std::string describe(const Alias& alias) { return "alias(" + describe(alias.path) + ')'; }
std::string describe(const Data& data) { return "data(" + std::to_string(data.bytes.size()) + ')'; }
std::string describe(const Entry& entry) { return code(entry.key) + ": " + describe(entry.value); }

std::string selector(const Form& form) {
  switch (form.kind) {
    case Form::Kind::kName: return "name " + describe(form.name);
    case Form::Kind::kIndex: return "index " + describe(form.number);
    case Form::Kind::kIdentifier: return "id " + describe(form.number);
    case Form::Kind::kOffset: return "offset " + describe(form.number);
    case Form::Kind::kEnumerated: return describe(Enumerated{form.type, form.code});
    case Form::Kind::kProperty: return "property " + code(form.code);
    case Form::Kind::kClass: break;
  }
  return "class";
}

std::string describe(const Form& form) { return code(form.classId) + ' ' + selector(form); }

template <typename T>
std::string series(const std::vector<T>& items) {
  std::string text;
  for (const T& item : items) text += (text.empty() ? "" : ", ") + describe(item);
  return text;
}

std::string describe(const Descriptor& fields) { return '{' + series(fields.entries) + '}'; }
std::string describe(const Object& object) {
  return code(object.classId) + describe(object.fields);
}
std::string describe(const List& list) { return '[' + series(list.items) + ']'; }
std::string describe(const Reference& reference) { return "ref(" + series(reference.forms) + ')'; }

std::string describe(const Value& value) {
  return std::visit([](const auto& held) { return describe(held); },
                    static_cast<const Value::variant&>(value));
}

}  // namespace

std::string describeEvent(TypeId event, const Descriptor* arguments) {
  return code(event) + ' ' + (arguments ? describe(*arguments) : "none");
}

}  // namespace easel
