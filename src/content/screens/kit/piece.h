// A description of a widget and its children, from which objects are built.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace oncoming {

/// A place in the parent, for `Piece::At`.
enum class Corner { TopLeft, Top, TopRight, Left, Middle, Right, BottomLeft, Bottom, BottomRight };

/// Modifiers take effect in the order written, once the children exist. A piece is also a `Template`.
///
///     Panel(Title("garage.title"),
///           Row(Body().Into(screen.carName).Grow(), MainButton("buy").OnClick(screen, &Garage::Buy)))
///         .At(Corner::BottomRight)
///         .AddTo(page);
class Piece {
public:
    explicit Piece(std::string name = "Group");

    /// Builds it as a new last child.
    Object& AddTo(Object& parent) const { return parent.Instantiate(*this); }
    /// Builds it in an object that has no widgets yet, such as the one that carries a screen's component.
    void Fill(Object& object) const;
    void operator()(Object& object) const { Fill(object); }

    // Content

    Piece& Holding(std::vector<Piece> children);
    /// Any other step of the build.
    Piece& Do(Template step);
    /// Adds a component, and hands it to `setUp` if there is one.
    template <class T>
    Piece& With(std::function<void(T&)> setUp = nullptr) {
        return Do([setUp](Object& object) {
            T& component = object.Add<T>();
            if (setUp) setUp(component);
        });
    }
    /// Hands `edit` the piece's own component of that type, else its first descendant's.
    template <class T>
    Piece& Edit(std::function<void(T&)> edit) {
        return Do([edit](Object& object) { edit(Pick<T>(object)); });
    }

    // Binding

    Piece& Named(std::string name);
    /// Fills a field with the object, or with a component as `Edit` finds it. A `CanvasGroup` is added where needed.
    template <class T>
    Piece& Into(Ref<T>& field) {
        return Do([&field](Object& object) { field = Pick<T>(object); });
    }
    template <class T>
    Piece& Into(std::vector<Ref<T>>& list) {
        return Do([&list](Object& object) { list.emplace_back(Pick<T>(object)); });
    }
    Piece& OnClick(std::function<void()> action);
    /// Calls `owner.*method(arguments...)` while the owner exists.
    template <std::derived_from<Tracked> Owner, class Method, class... Arguments>
    Piece& OnClick(Owner& owner, Method method, Arguments... arguments) {
        return OnClick([=, target = Ref<Owner>(owner)] {
            if (target) std::invoke(method, *target, arguments...);
        });
    }
    /// Inactive at first; with a canvas group, also ready to fade in.
    Piece& Hidden();
    Piece& Disabled();

    // Its own size and place

    Piece& Width(float width);
    Piece& Height(float height);
    Piece& Size(float width, float height) { return Width(width).Height(height); }
    Piece& Size(float side) { return Size(side, side); }
    Piece& MinWidth(float width);
    Piece& MaxWidth(float width);
    Piece& MaxHeight(float height);
    /// Takes a share of the spare length of its row or column.
    Piece& Grow(float share = 1);
    Piece& Margin(Insets margin);
    Piece& AlignX(Align align);
    Piece& AlignY(Align align);
    /// At its own size, within the parent's padding. For the children of an `Overlap`, a `Page` or a canvas.
    Piece& At(Corner corner);
    /// Out of the parent's flow and padding, over that share of it: the whole by default.
    Piece& Floating(Rect anchors = {{0, 0}, {1, 1}});

    // Its children

    Piece& Flowing(Flow flow);
    Piece& Gap(float gap);
    Piece& Pad(Insets padding);
    Piece& AlignChildren(Align x, Align y);
    Piece& Clipping();

    // Look

    /// Gives a row, column or overlap a background that stops the pointer, or changes the one that it has.
    Piece& Background(Color color, float radius);
    Piece& Outline(Color color, float width = 1);
    /// The colour of its own label or image.
    Piece& Tint(Color color);
    Piece& Fading(Color to, Vec2 direction);

    // Its label, or the first one inside it

    /// A text that is the same in every language.
    Piece& Literal(std::string text);
    Piece& FontSize(float size);
    Piece& TextAlign(Align align);
    Piece& Centered() { return TextAlign(Align::Center); }
    /// For a text that lies on the scene itself.
    Piece& Shadowed();

private:
    template <class T>
    static T& Pick(Object& object) {
        if constexpr (std::same_as<T, Object>) {
            return object;
        } else if constexpr (std::same_as<T, CanvasGroup>) {
            return GroupOf(object);
        } else {
            T* found = object.GetInChildren<T>(Inactive::Include);
            return found ? *found : object.Require<T>();
        }
    }

    static CanvasGroup& GroupOf(Object& object);
    Piece& Arrange(std::function<void(Layout&)> change);

    std::string name_;
    /// Shared, because a piece is copied at each level of nesting.
    std::vector<std::shared_ptr<const Template>> steps_;
};

using Pieces = std::vector<Piece>;

/// What a container takes: pieces, and lists of them.
template <class T>
concept PieceOrList = std::same_as<T, Piece> || std::same_as<T, Pieces>;

template <PieceOrList... Child>
[[nodiscard]] Pieces Join(const Child&... children) {
    Pieces all;
    [[maybe_unused]] const auto append = [&]<class T>(const T& child) {
        if constexpr (std::same_as<T, Piece>) {
            all.push_back(child);
        } else {
            all.insert(all.end(), child.begin(), child.end());
        }
    };
    (append(children), ...);
    return all;
}

/// The pieces that `make` gives for 0 to `count` - 1.
[[nodiscard]] Pieces Times(int count, const std::function<Piece(int)>& make);

}  // namespace oncoming
