#pragma once

namespace ys::game {

/// One member of a record beside the controller's field it keeps: a write copies the field into the
/// member, a load the member into the field.
template <auto stored, auto held>
struct Mirrored {
  template <class Record, class Owner>
  static void fill(Record& record, const Owner& owner) {
    record.*stored = owner.*held;
  }
  template <class Record, class Owner>
  static void copy(const Record& record, Owner& owner) {
    owner.*held = record.*stored;
  }
};

/// The fill and copy of a record binding whose members each keep one field of the controller, named
/// once for both directions: `MirroredFields<Mirrored<&R::a, &O::a>, ...>::fill<R, O>`.
template <class... Fields>
struct MirroredFields {
  template <class Record, class Owner>
  static void fill(Record& record, const Owner& owner) {
    (Fields::fill(record, owner), ...);
  }
  template <class Record, class Owner>
  static void copy(const Record& record, Owner& owner) {
    (Fields::copy(record, owner), ...);
  }
};

}  // namespace ys::game
