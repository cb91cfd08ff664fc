/*
 * Reads values of a model description whose texts may name parameters or hold formulas. A Spec
 * pairs a value with the chain of scopes around it: Enter adds a scope with a part's parameters,
 * WithIndex one with the index of a copy. Child swaps a text that is just a parameter's name for
 * the value behind it, and Number hands the texts that remain to Formula, which comes back to
 * Parameter for the names inside.
 */
#include "tools/content/models/Spec.h"

#include <fmt/core.h>

#include <charconv>

namespace builder {

using engine::Value;

namespace {

constexpr int kMostCopies = 10000;

bool IsNameLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

}  // namespace

// Holds either a part's parameters or, when `defaults` is null, just the index of a copy.
// `defaults` is a bare pointer, so the value it points to must outlive each Spec that carries the
// scope.
struct Spec::Scope {
    std::shared_ptr<const Scope> outer;
    std::optional<Spec> given;
    const Value* defaults = nullptr;
    Value index;
};

// Works out + - * / and brackets over numbers and parameters.
class Spec::Formula {
public:
    explicit Formula(const Spec& spec) : spec_(spec), text_(spec.value().AsText()), rest_(text_) {}

    float Result() {
        const float result = Sum();
        // Text left over, as in "2 3", fails here, and so does a division by zero that leaves the
        // result infinite.
        if (!rest_.empty() || !std::isfinite(result)) Fail();
        return result;
    }

private:
    [[noreturn]] void Fail() const { spec_.Fail(fmt::format("\"{}\" is not a number", text_)); }

    // Skips spaces even when the sign does not match, so that from_chars, which accepts none,
    // starts right at the number.
    bool Take(char sign) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    float Sum() {
        for (float sum = Product();;) {
            if (Take('+')) {
                sum += Product();
            } else if (Take('-')) {
                sum -= Product();
            } else {
                return sum;
            }
        }
    }

    // Works from left to right, so "8 / 2 * 3" is 12.
    float Product() {
        for (float product = Factor();;) {
            if (Take('*')) {
                product *= Factor();
            } else if (Take('/')) {
                product /= Factor();
            } else {
                return product;
            }
        }
    }

    float Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const float inner = Sum();
            if (!Take(')')) Fail();
            return inner;
        }
        if (Take('$')) {
            const std::string name(rest_.begin(), std::ranges::find_if_not(rest_, IsNameLetter));
            rest_.remove_prefix(name.size());
            return spec_.Parameter(name).Number();
        }
        float number = 0;
        const auto read = std::from_chars(rest_.begin(), rest_.end(), number);
        if (read.ec != std::errc()) Fail();
        rest_ = {read.ptr, rest_.end()};
        return number;
    }

    const Spec& spec_;
    // `rest_` is a view into `text_`, which must therefore stay declared before it.
    std::string text_;
    std::string_view rest_;
};

Spec Spec::Enter(const Value& body, const Value& defaults, const Spec& given) const {
    for (const auto& [name, value] : given.value().Members()) {
        if (!defaults.Has(name)) value.Fail(fmt::format("unknown parameter \"{}\"", name));
    }
    return {body, std::make_shared<const Scope>(Scope{scope_, given, &defaults, {}})};
}

Spec Spec::WithIndex(int index) const {
    return {*value_, std::make_shared<const Scope>(Scope{scope_, std::nullopt, nullptr, index})};
}

int Spec::Index() const { return Parameter("i").value().AsInt(); }

// Searches from the innermost scope outwards. What was given wins over the default, and a name
// that a part does not declare is looked for further out. With copies directly inside copies, `$i`
// is thus the index of the inner one.
Spec Spec::Parameter(const std::string& name) const {
    for (auto scope = scope_; scope; scope = scope->outer) {
        if (!scope->defaults) {
            if (name == "i") return {scope->index, scope};
        } else if (scope->given->value().Has(name)) {
            return (*scope->given)[name];
        } else if (const Value* fallback = scope->defaults->Find(name)) {
            // A default sees the parameters around its part, not its neighbours: it cannot go round in a circle.
            return Spec(*fallback, scope->outer).Child(*fallback);
        }
    }
    Fail(fmt::format("unknown parameter \"${}\"", name));
}

// "$size" becomes the parameter itself, of whatever type, while "$size*2" stays a text for Number
// to work out.
Spec Spec::Child(const Value& value) const {
    const Spec child(value, scope_);
    if (!value.IsText()) return child;
    const std::string text = value.AsText();
    const bool isParameter = text.starts_with('$') && std::all_of(text.begin() + 1, text.end(), IsNameLetter);
    return isParameter ? child.Parameter(text.substr(1)) : child;
}

std::vector<Spec> Spec::Items() const {
    if (*this && !value_->IsList()) return {*this};
    std::vector<Spec> items;
    for (const Value& item : value_->Items()) items.push_back(Child(item));
    return items;
}

std::vector<std::pair<std::string, Spec>> Spec::Members() const {
    std::vector<std::pair<std::string, Spec>> members;
    for (const auto& [name, value] : value_->Members()) members.emplace_back(name, Child(value));
    return members;
}

float Spec::Number() const { return value_->IsText() ? Formula(*this).Result() : value_->AsFloat(); }

int Spec::Count(int fallback) const {
    if (!*this) return fallback;
    // Rounded before the check: 0.6 counts as 1, but 0.4 fails.
    const float count = std::round(Number());
    if (count < 1 || count > kMostCopies) Fail(fmt::format("expected a count from 1 to {}", kMostCopies));
    return static_cast<int>(count);
}

std::string Spec::Text() const {
    std::string text = value_->AsText();
    // The index is looked up only when "$i" occurs, so other texts work outside of copies too.
    if (const size_t at = text.find("$i"); at != std::string::npos) text.replace(at, 2, std::to_string(Index()));
    return text;
}

// `fallback` also fills the places that the list leaves open: with 2 to 4 allowed, [5, 6] keeps
// its third and fourth. `most` must not exceed 4.
engine::Vec4 Spec::Numbers(size_t least, size_t most, engine::Vec4 fallback) const {
    if (!*this) return fallback;
    const std::vector<Spec> items = Items();
    if (items.size() < least || items.size() > most) {
        Fail(least == most ? fmt::format("expected {} numbers", least)
                           : fmt::format("expected {} to {} numbers", least, most));
    }
    for (size_t i = 0; i < items.size(); ++i) fallback[static_cast<int>(i)] = items[i].Number();
    return fallback;
}

engine::Vec3 Spec::Vector(engine::Vec3 fallback) const {
    if (!*this) return fallback;
    // A single number stands for all three: 2 gives (2, 2, 2).
    return value_->IsList() ? engine::Vec3{Numbers(3, 3)} : engine::Vec3{Number()};
}

}  // namespace builder
