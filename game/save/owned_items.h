#pragma once

// The item ids of the shop, in save-file order: group number times 100 plus look id. The record of
// owned items, the appearance controller's flags, the record's persisted shape and the copies between
// them are all spelled from this one list, so an item added here reaches every one of them.
// X(id) is called once per item; the record member is nesne<id>KY, the controller flag nesne<id>.
#define YS_OWNED_ITEMS(X)                                                                                  \
  X(101)                                                                                                   \
  X(102) X(103) X(104) X(105) X(201) X(202) X(203) X(204) X(205) X(301) X(302) X(303) X(304) X(305) X(306) \
      X(307) X(308) X(309) X(401) X(402) X(403) X(404) X(405) X(406) X(407) X(408) X(409) X(501) X(502)    \
          X(503) X(504) X(505)
