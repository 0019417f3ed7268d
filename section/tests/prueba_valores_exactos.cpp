// The two benchmark sections (a reinforced rectangle with 20 bars and a welded I of slender plates)
// give the same numbers to the last bit as the engine did before its integration was laid out in
// contiguous arrays: the 36 points of the N-M diagram on a first request and on a repeated one, the
// failure plane (curvature, depth, found) of every point searched with an empty memory, and the
// force, moment and transverse moment of a grid of strain planes at two angles of the neutral axis.
// The reference values are hexadecimal floats, so that any change of rounding (sums taken in
// another order, a product fused or split) shows. The diagram's moments are those of the failure
// plane that carries each force, about the centroid (since the ultimate moment is taken on the
// failure curve at N itself: up to 2 % above the earlier ones next to the squash load).

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "section/bench/secciones_bench.hpp"
#include "section/estados_ultimos.hpp"
#include "section/plano_deformacion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"

namespace {

struct ExactoPunto {
  double N, M;
};
struct ExactoPlanoRotura {
  double ku, x;
  int ok;
};
struct ExactoEsfuerzos {
  double N, M, T;
};

// Reinforced rectangle: the diagram's points (axial force, ultimate moment).
const ExactoPunto kExactoPuntosRectangulo[] = {
    {-0x1.168a31674047ap+13, 0x1.287700c8902b5p+6},
    {-0x1.01222619c08dep+13, 0x1.19b33dd00949dp+8},
    {-0x1.d774359881a84p+12, 0x1.db94614d693f5p+8},
    {-0x1.aca41efd8234cp+12, 0x1.48d09631b04bfp+9},
    {-0x1.81d4086282c15p+12, 0x1.9a2dcb9d82d72p+9},
    {-0x1.5703f1c7834dep+12, 0x1.de8721db3639cp+9},
    {-0x1.2c33db2c83da5p+12, 0x1.0c55358053dfbp+10},
    {-0x1.0163c4918466dp+12, 0x1.25b852ec3acfp+10},
    {-0x1.ad275bed09e6cp+11, 0x1.3c0d762362e4ep+10},
    {-0x1.57872eb70affcp+11, 0x1.421747893e718p+10},
    {-0x1.01e701810c18ep+11, 0x1.3b6929e5075c4p+10},
    {-0x1.588da8961a638p+10, 0x1.2aefd8ecbd94cp+10},
    {-0x1.5a9a9c54392bp+9, 0x1.0e958a371f8c6p+10},
    {-0x1.0679df0f64p+3, 0x1.c945b0fa4959dp+9},
    {0x1.5266cd5bbe0dp+9, 0x1.5f13f23d1b78ep+9},
    {0x1.5473c119dcd4p+10, 0x1.dca4e7e63f1dcp+8},
    {0x1.ffb41b85daa2p+10, 0x1.e149d562ec9c8p+7},
    {0x1.557a3af8ec38p+11, 0x0p+0},
    {-0x1.168a31674047ap+13, -0x1.287700c8902bbp+6},
    {-0x1.01222619c08dep+13, -0x1.19b33dd009497p+8},
    {-0x1.d774359881a84p+12, -0x1.db94614d693e9p+8},
    {-0x1.aca41efd8234cp+12, -0x1.48d09631b04cap+9},
    {-0x1.81d4086282c15p+12, -0x1.9a2dcb9d82d6ep+9},
    {-0x1.5703f1c7834dep+12, -0x1.de8721db363a5p+9},
    {-0x1.2c33db2c83da5p+12, -0x1.0c55358053dfcp+10},
    {-0x1.0163c4918466dp+12, -0x1.25b852ec3acf4p+10},
    {-0x1.ad275bed09e6cp+11, -0x1.3c0d762362e56p+10},
    {-0x1.57872eb70affcp+11, -0x1.421747893e718p+10},
    {-0x1.01e701810c18ep+11, -0x1.3b6929e5075c6p+10},
    {-0x1.588da8961a638p+10, -0x1.2aefd8ecbd953p+10},
    {-0x1.5a9a9c54392bp+9, -0x1.0e958a371f8bap+10},
    {-0x1.0679df0f64p+3, -0x1.c945b0fa4959fp+9},
    {0x1.5266cd5bbe0dp+9, -0x1.5f13f23d1b7a6p+9},
    {0x1.5473c119dcd4p+10, -0x1.dca4e7e63f237p+8},
    {0x1.ffb41b85daa2p+10, -0x1.e149d562eca87p+7},
    {0x1.557a3af8ec38p+11, 0x0p+0},
};

// The failure plane of each point's axial force in its sense, searched afresh.
const ExactoPlanoRotura kExactoRoturaRectangulo[] = {
    {0x1.3a777b929a164p-9, 0x1.7515e6412f8bbp+0, 1},
    {0x1.b7552f1966db7p-9, 0x1.0b0c4dba6d23cp+0, 1},
    {0x1.02382fb780383p-8, 0x1.c65a82f1cc643p-1, 1},
    {0x1.1fff57e033698p-8, 0x1.975ff8f8072a5p-1, 1},
    {0x1.3d58050499ce3p-8, 0x1.71b3ec4dd0d89p-1, 1},
    {0x1.5f4b27ac3365ap-8, 0x1.4df952bf9a3f5p-1, 1},
    {0x1.8545712699c9dp-8, 0x1.2d641bb1cb4b7p-1, 1},
    {0x1.b06d7ed499c73p-8, 0x1.0f4fe27be9c01p-1, 1},
    {0x1.e0c350b6335ddp-8, 0x1.e811bf8f5aaf3p-2, 1},
    {0x1.140eb713e6798p-7, 0x1.a8fe7a833b5p-2, 1},
    {0x1.47b38d6bccdcdp-7, 0x1.6604688aa2d18p-2, 1},
    {0x1.915ae59f000b8p-7, 0x1.2450fe5a18989p-2, 1},
    {0x1.06d2a53ab3353p-6, 0x1.be64dc7c67e09p-3, 1},
    {0x1.16a5992db3343p-6, 0x1.4d03a7925e73fp-3, 1},
    {0x1.05626081b3353p-6, 0x1.fb21817ad16cep-4, 1},
    {0x1.e8d19e5bccd2fp-7, 0x1.48fe64644043ep-4, 1},
    {0x1.c08a1a1fccd57p-7, 0x1.4aac41fdf2b38p-6, 1},
    {0x1.269d60ccccdedp-7, -0x1.71c926f8494d7p-2, 1},
    {-0x1.3a777b929a164p-9, -0x1.509232e8c57dbp-1, 1},
    {-0x1.b7552f1966db7p-9, -0x1.f1fc076d02b75p-3, 1},
    {-0x1.02382fb780383p-8, -0x1.66074ac19654ap-4, 1},
    {-0x1.1fff57e033698p-8, 0x1.1cd050c937a5fp-8, 1},
    {-0x1.3d58050499ce3p-8, 0x1.3f2d6a5e46086p-4, 1},
    {-0x1.5f4b27ac3365ap-8, 0x1.2e811b67fd693p-3, 1},
    {-0x1.8545712699c9dp-8, 0x1.b0d5f79f3938bp-3, 1},
    {-0x1.b06d7ed499c73p-8, 0x1.14936e3b5fb31p-2, 1},
    {-0x1.e0c350b6335ddp-8, 0x1.4b2173a3d8841p-2, 1},
    {-0x1.140eb713e6798p-7, 0x1.8a34b8aff7e34p-2, 1},
    {-0x1.47b38d6bccdcdp-7, 0x1.cd2ecaa89061cp-2, 1},
    {-0x1.915ae59f000b8p-7, 0x1.07711a6c8d4d6p-1, 1},
    {-0x1.06d2a53ab3353p-6, 0x1.2a00627a7fa18p-1, 1},
    {-0x1.16a5992db3343p-6, 0x1.4658afb501fcap-1, 1},
    {-0x1.05626081b3353p-6, 0x1.5a35696a3f6cp-1, 1},
    {-0x1.e8d19e5bccd2fp-7, 0x1.7079cd0d11912p-1, 1},
    {-0x1.c08a1a1fccd57p-7, 0x1.8f443789aa04p-1, 1},
    {-0x1.269d60ccccdedp-7, 0x1.293f168adf203p+0, 1},
};

// Resultants of the planes of exacto_planos (angle, curvature, depth as a share of the depth).
const ExactoEsfuerzos kExactoEsfuerzosRectangulo[] = {
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x1.43db731dd83f8p+11, 0x1.0940bba48d96ap+11, 0x1p-44},
    {0x1.4a6c83a13b622p+10, 0x1.9558ecdf3bc2p+9, -0x1.dp-47},
    {-0x1.56b81309122bep+10, 0x1.8aa96566698a3p+9, -0x1.22p-44},
    {-0x1.6cedcb78b6dc7p+12, 0x1.52e5018cfd097p+11, -0x1.5c8p-41},
    {-0x1.557a3af8ec381p+11, 0x1.557a3af8ec383p+12, -0x1p-42},
    {-0x1.de1185c2e44e9p+10, -0x1.36be96f1e1331p+10, -0x1p-44},
    {-0x1.051c7f48aca9fp+12, -0x1.6c4ce48d4168ap+10, -0x1.86p-44},
    {-0x1.4feeda5f25d55p+11, -0x1.3b4706d7a41a3p+10, -0x1.67p-42},
    {0x1.6cf650fe89e22p+10, -0x1.c0067016d48fp+9, -0x1.74p-40},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x1.99c5e05de8435p+9, 0x1.70cbb054843c9p+8, 0x1p-46},
    {0x1.b58d2cabb99bp+7, 0x1.cd807b6757695p+7, 0x1.6ep-46},
    {-0x1.d3394ce1eb002p+9, 0x1.a2411f31236e7p+9, -0x1.ee8p-42},
    {-0x1.af654a081923cp+10, 0x1.47735789669c2p+8, -0x1.538p-39},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x1.3f4f4ea41913ep+11, 0x1.f71c8eb806be6p+10, 0x1.3455ee9dcea01p+9},
    {0x1.402d651bf82abp+10, 0x1.8125448360de4p+9, 0x1.a4203b561d69p+7},
    {-0x1.4e347f325605ap+10, 0x1.7183b6142909cp+9, 0x1.5b9492646002ap+7},
    {-0x1.673bfc9edd323p+12, 0x1.419f3a1ecc203p+11, 0x1.73623e3f18d8fp+9},
    {-0x1.557a3af8ec381p+11, 0x1.4639d3457255ep+12, 0x1.93a769fc79bc8p+10},
    {-0x1.468896c4fc3e9p+11, -0x1.ca99c6fb564c9p+10, -0x1.36fd3923c0166p+9},
    {-0x1.0abccfc0c8aap+12, -0x1.68f51278891f1p+10, -0x1.a78f674fe78a3p+8},
    {-0x1.587f0da8ddb69p+11, -0x1.378f980dd2f77p+10, -0x1.60eeeaf0ea00cp+8},
    {0x1.60d44e877de7ep+10, -0x1.adfa6ff665942p+9, -0x1.bf9f9479845e5p+7},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x1.99c5e05de8435p+9, 0x1.6052ee69b8ec4p+8, 0x1.b3f23f43dfa29p+6},
    {0x1.242d216b4f5dp+8, 0x1.23ff77e0f8b91p+8, 0x1.7bdb41671a27p+5},
    {-0x1.05102cd47dc1cp+10, 0x1.9574e2cd1fff1p+9, 0x1.bfc9b9eea6d6dp+7},
    {-0x1.d23e236f5f7b4p+10, 0x1.857a8f01a6cd4p+8, 0x1.afea0a6936a4ep+6},
    {0x0p+0, 0x0p+0, 0x0p+0},
};

// Welded I: the diagram's points (axial force, ultimate moment). The moments are taken about the
// centroid, whose sums run about each part's first point since they count every side: its depth
// came out 0.6149999999999982 m before and 0.614999999999999 m now (0.615 for this symmetric I),
// which moves the last bits of every moment.
const ExactoPunto kExactoPuntosDobleT[] = {
    {-0x1.5109eb2145e35p+12, 0x1.5495fe4dd4a28p+7},
    {-0x1.1de3b01f50d6p+12, 0x1.57bc7f2c2cc0dp+9},
    {-0x1.d57aea3ab7916p+11, 0x1.2abbd012aa0eep+10},
    {-0x1.6f2e7436cd76cp+11, 0x1.ab33b8fe1d8adp+10},
    {-0x1.08e1fe32e35c2p+11, 0x1.158b093fc7c52p+11},
    {-0x1.452b105df2832p+10, 0x1.54a4bf4d9c01cp+11},
    {-0x1.e24891587937p+8, 0x1.8f597a88772b3p+11},
    {0x1.501b1ec6d79ep+8, 0x1.bca961178aafcp+11},
    {0x1.209fb3b98a1ccp+10, 0x1.ca90601cc9f3dp+11},
    {0x1.ed389fc15e51cp+10, 0x1.b5e7420d3a213p+11},
    {0x1.5ce8c5e499438p+11, 0x1.9556baa27ad99p+11},
    {0x1.c3353be8835e2p+11, 0x1.651934f8ffe37p+11},
    {0x1.14c0d8f636bc7p+12, 0x1.2c34465821aecp+11},
    {0x1.47e713f82bc9bp+12, 0x1.e4a4366ddcf51p+10},
    {0x1.7b0d4efa20d71p+12, 0x1.6eba361ab952ap+10},
    {0x1.ae3389fc15e45p+12, 0x1.ecab4d586a076p+9},
    {0x1.e159c4fe0af1bp+12, 0x1.efdbd56653033p+8},
    {0x1.0a3fffffffff8p+13, 0x0p+0},
    {-0x1.5109eb2145e35p+12, -0x1.5495fe4dd4942p+7},
    {-0x1.1de3b01f50d6p+12, -0x1.57bc7f2c2cbbdp+9},
    {-0x1.d57aea3ab7916p+11, -0x1.2abbd012aa0cp+10},
    {-0x1.6f2e7436cd76cp+11, -0x1.ab33b8fe1d86cp+10},
    {-0x1.08e1fe32e35c2p+11, -0x1.158b093fc7c3p+11},
    {-0x1.452b105df2832p+10, -0x1.54a4bf4d9bffap+11},
    {-0x1.e24891587937p+8, -0x1.8f597a8877294p+11},
    {0x1.501b1ec6d79ep+8, -0x1.bca961178aae1p+11},
    {0x1.209fb3b98a1ccp+10, -0x1.ca90601cc9f3ep+11},
    {0x1.ed389fc15e51cp+10, -0x1.b5e7420d3a219p+11},
    {0x1.5ce8c5e499438p+11, -0x1.9556baa27ada2p+11},
    {0x1.c3353be8835e2p+11, -0x1.651934f8ffe42p+11},
    {0x1.14c0d8f636bc7p+12, -0x1.2c34465821af7p+11},
    {0x1.47e713f82bc9bp+12, -0x1.e4a4366ddcf5cp+10},
    {0x1.7b0d4efa20d71p+12, -0x1.6eba361ab9533p+10},
    {0x1.ae3389fc15e45p+12, -0x1.ecab4d586a07fp+9},
    {0x1.e159c4fe0af1bp+12, -0x1.efdbd5665301ep+8},
    {0x1.0a3fffffffff8p+13, 0x0p+0},
};

// The failure plane of each point's axial force in its sense, searched afresh.
const ExactoPlanoRotura kExactoRoturaDobleT[] = {
    {0x1.d2012f5999c21p-8, 0x1.67a9888c75b13p+0, 1},
    {0x1.f559f08cccf2ep-8, 0x1.4e4e150792c29p+0, 1},
    {0x1.0a6655c00012p-7, 0x1.3a92a5e786db1p+0, 1},
    {0x1.19fe6ec00010ep-7, 0x1.292d5632d1457p+0, 1},
    {0x1.288c63f333431p-7, 0x1.1a9779fa95291p+0, 1},
    {0x1.36954740000fp-7, 0x1.0dd2655b057c3p+0, 1},
    {0x1.71522df3333e3p-7, 0x1.c5d12ec5e502p-1, 1},
    {0x1.e9ea66c00002ep-7, 0x1.561bb0a962056p-1, 1},
    {0x1.b3560f400006ap-7, 0x1.e9856d2ce3bf3p-2, 1},
    {0x1.79a34c5999a3fp-7, 0x1.73dffe5348d53p-2, 1},
    {0x1.4d745ad999a71p-7, 0x1.fc85317f0593fp-3, 1},
    {0x1.3376dbd999a8dp-7, 0x1.5291b4d47756bp-3, 1},
    {0x1.26781c5999a99p-7, 0x1.e4afe3446f816p-4, 1},
    {0x1.19795cd999aa9p-7, 0x1.12773106e1896p-4, 1},
    {0x1.0b70798cccdebp-7, 0x1.87ad2ef99715fp-8, 1},
    {0x1.fb96c75999bf3p-8, -0x1.ea233eba63094p-5, 1},
    {0x1.ddf5cb0cccf46p-8, -0x1.1e494b3e3836dp-3, 1},
    {0x1.0a23cccccd02cp-8, -0x1.3ae15e4347c61p+0, 1},
    {-0x1.d2012f5999c21p-8, -0x1.664206f309b25p-3, 1},
    {-0x1.f559f08cccf2ep-8, -0x1.36ccd597e47aap-4, 1},
    {-0x1.0a6655c00012p-7, 0x1.3a871a367f57bp-10, 1},
    {-0x1.19fe6ec00010ep-7, 0x1.1b3f17b433576p-4, 1},
    {-0x1.288c63f333431p-7, 0x1.024e6d9bfa8ebp-3, 1},
    {-0x1.36954740000fp-7, 0x1.6877129877f5bp-3, 1},
    {-0x1.71522df3333e3p-7, 0x1.5fe2c12c87e77p-2, 1},
    {-0x1.e9ea66c00002ep-7, 0x1.1fa6deb2c6f06p-1, 1},
    {-0x1.b3560f400006ap-7, 0x1.80ffd8c5b7162p-1, 1},
    {-0x1.79a34c5999a3fp-7, 0x1.bbd29032848b2p-1, 1},
    {-0x1.4d745ad999a71p-7, 0x1.f6a142fc6790cp-1, 1},
    {-0x1.3376dbd999a8dp-7, 0x1.108f111385901p+0, 1},
    {-0x1.26781c5999a99p-7, 0x1.1c964979cd82dp+0, 1},
    {-0x1.19795cd999aa9p-7, 0x1.29b9d49da6625p+0, 1},
    {-0x1.0b70798cccdebp-7, 0x1.39599a7f1ae3dp+0, 1},
    {-0x1.fb96c75999bf3p-8, 0x1.4a3261a3e7933p+0, 1},
    {-0x1.ddf5cb0cccf46p-8, 0x1.5eaa7115db81cp+0, 1},
    {-0x1.0a23cccccd02cp-8, 0x1.3ae152f8ae207p+1, 1},
};

// Resultants of the planes of exacto_planos (angle, curvature, depth as a share of the depth).
const ExactoEsfuerzos kExactoEsfuerzosDobleT[] = {
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x1.0a3fffffffff8p+13, 0x1.477cccccccccp+13, 0x1p-44},
    {0x1.243c28866c0bp+12, 0x1.141e87423cb1ep+12, 0x1.08p-49},
    {0x1.6085652bfa8dcp+9, 0x1.ba8db3c71dbbbp+11, 0x1.2p-47},
    {-0x1.428ff304dfe2ep+11, 0x1.82b23365131edp+11, 0x1.cp-48},
    {-0x1.fc914dbea58c2p+10, 0x1.39d564eb3485ap+12, 0x1.f48p-45},
    {-0x1.74d98bcc17702p+11, -0x1.f8073e050e7c6p+10, 0x0p+0},
    {-0x1.100c6e046b763p+11, -0x1.96e9393a5712ep+11, 0x1.a78p-44},
    {0x1.331a498e7492cp+8, -0x1.b5a181bed4285p+11, 0x1.f8p-44},
    {0x1.10ea526090e7dp+12, -0x1.1e7fdafd3195ep+12, 0x1.18p-43},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {-0x1.14f5ceb07e522p+9, 0x1.545a83b809152p+9, 0x1p-49},
    {0x1.bb517b6a9c5fp+6, 0x1.a5ca9ce185de8p+9, -0x1.2p-47},
    {0x1.4ab5ed2f7a4f5p+10, 0x1.c9e6f2658c802p+8, 0x1.c1p-46},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x1.0a3ffffffffdcp+13, 0x1.38dc5aaafc2c4p+13, 0x1.831ddfb474e9cp+11},
    {0x1.225c33466ad0cp+12, 0x1.076c4db275729p+12, 0x1.4220e4af361a6p+10},
    {0x1.4d72780558838p+9, 0x1.a697291e6cd32p+11, 0x1.06a26da6e4f2ap+10},
    {-0x1.4579c8c9c43bep+11, 0x1.734361b846ea8p+11, 0x1.c22b63a792e3bp+9},
    {-0x1.32f8028621c11p+11, 0x1.6c25715bf1d8fp+12, 0x1.c2dd29be872f8p+10},
    {-0x1.7896482a1c364p+11, -0x1.e5aad85cdf5c4p+10, -0x1.2e8dd3498140dp+9},
    {-0x1.1808095a86c82p+11, -0x1.8751b82253af4p+11, -0x1.ce022888aee41p+9},
    {0x1.176c35a1801ep+8, -0x1.a3aec3b495bbep+11, -0x1.049c208e73d64p+10},
    {0x1.0f71aa29e4d26p+12, -0x1.10c6da58df5d4p+12, -0x1.49ea9591d01d9p+10},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x0p+0, 0x0p+0, 0x0p+0},
    {-0x1.d29b3e490116p+8, 0x1.59c27d6ff6ca7p+9, 0x1.9f369f79b48dcp+7},
    {-0x1.f5f159f032eb4p+8, 0x1.2784e37cc2669p+10, 0x1.c0ee4368d4e8bp+8},
    {0x1.2cba9fb2f451p+10, 0x1.ad493cf944dadp+8, 0x1.c2191c302fc08p+6},
    {0x0p+0, 0x0p+0, 0x0p+0},
};

std::uint64_t exacto_bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The planes of the grid, in the order of the tables.
struct ExactoPlano {
  double alfa, kappa, x;
};
std::vector<ExactoPlano> exacto_planos(double canto) {
  std::vector<ExactoPlano> planos;
  for (const double alfa : {0.0, 0.3})
    for (const double kappa : {0.0, 0.004, -0.009, 0.02})
      for (const double fx : {-0.5, 0.1, 0.45, 0.9, 3.0}) planos.push_back({alfa, kappa, fx * canto});
  return planos;
}

struct ExactoCaso {
  const char* nombre;
  TSeccion seccion;
  double canto;
  const ExactoPunto* puntos;
  const ExactoPlanoRotura* rotura;
  const ExactoEsfuerzos* esfuerzos;
};

std::vector<ExactoCaso> exacto_casos() {
  return {{"rectangulo", secciones_bench::rectangulo_armado(), 0.8, kExactoPuntosRectangulo,
           kExactoRoturaRectangulo, kExactoEsfuerzosRectangulo},
          {"doble T", secciones_bench::i_soldada_esbelta(), 1.23, kExactoPuntosDobleT,
           kExactoRoturaDobleT, kExactoEsfuerzosDobleT}};
}

class DiagramaExacto : public prueba_motor::PruebaMotor {};

TEST_F(DiagramaExacto, PuntosDelDiagramaBitABit) {
  for (const ExactoCaso& c : exacto_casos()) {
    SCOPED_TRACE(c.nombre);
    // A first request, then the same diagram again from the memory of the first.
    olvida_planos_rotura();
    for (const int vez : {1, 2}) {
      SCOPED_TRACE(vez);
      const auto puntos = secciones_bench::diagrama_por_axiles(c.seccion);
      ASSERT_EQ(puntos.size(), 36u);
      for (std::size_t i = 0; i < puntos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(exacto_bits(puntos[i].first), exacto_bits(c.puntos[i].N)) << puntos[i].first;
        EXPECT_EQ(exacto_bits(puntos[i].second), exacto_bits(c.puntos[i].M)) << puntos[i].second;
      }
    }
  }
}

TEST_F(DiagramaExacto, PlanosDeRoturaBitABit) {
  for (const ExactoCaso& c : exacto_casos()) {
    SCOPED_TRACE(c.nombre);
    for (std::size_t i = 0; i < 36; ++i) {
      SCOPED_TRACE(i);
      olvida_planos_rotura();
      bool ok = false;
      double x = 0.0;
      const double ku = calcula_plano_rotura_seccion(c.seccion.datos, c.seccion.materiales.leyes,
                                                     i < 18 ? 1 : -1, 0.0, c.puntos[i].N, ok, x);
      EXPECT_EQ(exacto_bits(ku), exacto_bits(c.rotura[i].ku)) << ku;
      EXPECT_EQ(exacto_bits(x), exacto_bits(c.rotura[i].x)) << x;
      EXPECT_EQ(ok ? 1 : 0, c.rotura[i].ok);
    }
  }
}

TEST_F(DiagramaExacto, EsfuerzosDePlanosBitABit) {
  for (const ExactoCaso& c : exacto_casos()) {
    SCOPED_TRACE(c.nombre);
    const auto planos = exacto_planos(c.canto);
    for (std::size_t i = 0; i < planos.size(); ++i) {
      SCOPED_TRACE(i);
      const auto& [alfa, kappa, x] = planos[i];
      const seccion& s = c.seccion.datos;
      const ecuaciones& l = c.seccion.materiales.leyes;
      const double N = calcula_axil_plano_deformacion(s, l, kappa, x, alfa);
      const double M = calcula_momento_plano_deformacion(s, l, kappa, x, alfa);
      const double T = calcula_momento_transversal_plano_deformacion(s, l, kappa, x, alfa);
      EXPECT_EQ(exacto_bits(N), exacto_bits(c.esfuerzos[i].N)) << N;
      EXPECT_EQ(exacto_bits(M), exacto_bits(c.esfuerzos[i].M)) << M;
      EXPECT_EQ(exacto_bits(T), exacto_bits(c.esfuerzos[i].T)) << T;
      double N2 = 0.0, M2 = 0.0;
      calcula_esfuerzos_plano_deformacion(s, l, kappa, x, alfa, N2, M2);
      EXPECT_EQ(exacto_bits(N2), exacto_bits(N));
      EXPECT_EQ(exacto_bits(M2), exacto_bits(M));
      // The forces of two depths of one curvature taken together, as the failure-plane search
      // asks them: each as on its own (the next depth of the grid, or the first).
      const ExactoPlano& otro = planos[i % 5 == 4 ? i - 4 : i + 1];
      double Na = 0.0, Nb = 0.0;
      calcula_axiles_planos_deformacion(s, l, kappa, x, otro.x, alfa, Na, Nb);
      EXPECT_EQ(exacto_bits(Na), exacto_bits(N));
      EXPECT_EQ(exacto_bits(Nb), exacto_bits(c.esfuerzos[i % 5 == 4 ? i - 4 : i + 1].N));
    }
  }
}

}  // namespace
