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
    {-0x1.167c0b42e6b74p+13, 0x1.2ac41db537f5ep+6},
    {-0x1.0114d506996f7p+13, 0x1.1a2e6a10af51ep+8},
    {-0x1.d75b3d94984f2p+12, 0x1.dc03520da3911p+8},
    {-0x1.ac8cd11bfdbf8p+12, 0x1.4900ec90d5251p+9},
    {-0x1.81be64a3632fcp+12, 0x1.9a5360ff275b6p+9},
    {-0x1.56eff82ac8a02p+12, 0x1.dea4684ab8e9cp+9},
    {-0x1.2c218bb22e107p+12, 0x1.0c60c0dd5de0fp+10},
    {-0x1.01531f399380cp+12, 0x1.25c1a829dd456p+10},
    {-0x1.ad096581f1e22p+11, 0x1.3c14bc8dbd329p+10},
    {-0x1.576c8c90bcc2ep+11, 0x1.4216bedbdae59p+10},
    {-0x1.01cfb39f87a38p+11, 0x1.3b655f8e9222ep+10},
    {-0x1.5865b55ca508p+10, 0x1.2ae9d91f42b8ap+10},
    {-0x1.5a5806f47593p+9, 0x1.0e8fa44cb8021p+10},
    {-0x1.f25197d08bp+2, 0x1.c935ad27dd7b5p+9},
    {0x1.528ec0953368p+9, 0x1.5f0729672091fp+9},
    {0x1.5481122d03f28p+10, 0x1.dc92f269383c2p+8},
    {0x1.ffbac40f6e318p+10, 0x1.e13691b9c799dp+7},
    {0x1.557a3af8ec38p+11, 0x0p+0},
    {-0x1.167c0b42e6b74p+13, -0x1.2ac41db537f83p+6},
    {-0x1.0114d506996f7p+13, -0x1.1a2e6a10af518p+8},
    {-0x1.d75b3d94984f2p+12, -0x1.dc03520da3906p+8},
    {-0x1.ac8cd11bfdbf8p+12, -0x1.4900ec90d525bp+9},
    {-0x1.81be64a3632fcp+12, -0x1.9a5360ff275b5p+9},
    {-0x1.56eff82ac8a02p+12, -0x1.dea4684ab8ea3p+9},
    {-0x1.2c218bb22e107p+12, -0x1.0c60c0dd5de0fp+10},
    {-0x1.01531f399380cp+12, -0x1.25c1a829dd45ap+10},
    {-0x1.ad096581f1e22p+11, -0x1.3c14bc8dbd33p+10},
    {-0x1.576c8c90bcc2ep+11, -0x1.4216bedbdae59p+10},
    {-0x1.01cfb39f87a38p+11, -0x1.3b655f8e9223p+10},
    {-0x1.5865b55ca508p+10, -0x1.2ae9d91f42b93p+10},
    {-0x1.5a5806f47593p+9, -0x1.0e8fa44cb8017p+10},
    {-0x1.f25197d08bp+2, -0x1.c935ad27dd7b4p+9},
    {0x1.528ec0953368p+9, -0x1.5f07296720937p+9},
    {0x1.5481122d03f28p+10, -0x1.dc92f2693841bp+8},
    {0x1.ffbac40f6e318p+10, -0x1.e13691b9c7a5fp+7},
    {0x1.557a3af8ec38p+11, 0x0p+0},
};

// The failure plane of each point's axial force in its sense, searched afresh.
const ExactoPlanoRotura kExactoRoturaRectangulo[] = {
    {0x1.3b0aca43007cap-9, 0x1.746773b6c4664p+0, 1},
    {0x1.b7552f1966db7p-9, 0x1.0b0c4dba6d23cp+0, 1},
    {0x1.02382fb780383p-8, 0x1.c65a82f1cc643p-1, 1},
    {0x1.1fff57e033698p-8, 0x1.975ff8f8072a5p-1, 1},
    {0x1.3d58050499ce3p-8, 0x1.71b3ec4dd0d89p-1, 1},
    {0x1.5f4b27ac3365ap-8, 0x1.4df952bf9a3f5p-1, 1},
    {0x1.8545712699c9dp-8, 0x1.2d641bb1cb4b7p-1, 1},
    {0x1.b100cd85002d7p-8, 0x1.0ef39597f7692p-1, 1},
    {0x1.e0c350b6335ddp-8, 0x1.e811bf8f5aaf3p-2, 1},
    {0x1.140eb713e6798p-7, 0x1.a8fe7a833b5p-2, 1},
    {0x1.47b38d6bccdcdp-7, 0x1.6604688aa2d18p-2, 1},
    {0x1.915ae59f000b8p-7, 0x1.2450fe5a18989p-2, 1},
    {0x1.071c4c92e6686p-6, 0x1.bde7e650d1a6fp-3, 1},
    {0x1.16a5992db3343p-6, 0x1.4d03a7925e73fp-3, 1},
    {0x1.05626081b3353p-6, 0x1.fb21817ad16cep-4, 1},
    {0x1.e8d19e5bccd2fp-7, 0x1.48fe64644043ep-4, 1},
    {0x1.c08a1a1fccd57p-7, 0x1.4aac41fdf2b38p-6, 1},
    {0x1.269d60ccccdedp-7, -0x1.71c926f8494d7p-2, 1},
    {-0x1.3b0aca43007cap-9, -0x1.4f354dd3ef32dp-1, 1},
    {-0x1.b7552f1966db7p-9, -0x1.f1fc076d02b75p-3, 1},
    {-0x1.02382fb780383p-8, -0x1.66074ac19654ap-4, 1},
    {-0x1.1fff57e033698p-8, 0x1.1cd050c937a5fp-8, 1},
    {-0x1.3d58050499ce3p-8, 0x1.3f2d6a5e46086p-4, 1},
    {-0x1.5f4b27ac3365ap-8, 0x1.2e811b67fd693p-3, 1},
    {-0x1.8545712699c9dp-8, 0x1.b0d5f79f3938bp-3, 1},
    {-0x1.b100cd85002d7p-8, 0x1.154c08034460fp-2, 1},
    {-0x1.e0c350b6335ddp-8, 0x1.4b2173a3d8841p-2, 1},
    {-0x1.140eb713e6798p-7, 0x1.8a34b8aff7e34p-2, 1},
    {-0x1.47b38d6bccdcdp-7, 0x1.cd2ecaa89061cp-2, 1},
    {-0x1.915ae59f000b8p-7, 0x1.07711a6c8d4d6p-1, 1},
    {-0x1.071c4c92e6686p-6, 0x1.2a1fa005652ffp-1, 1},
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
    {-0x1.510fa69197ap+12, 0x1.54211167b53b1p+7},
    {-0x1.1de9153dbbe1fp+12, 0x1.57a17a1c8d003p+9},
    {-0x1.d58507d3c047cp+11, 0x1.2aaf632d70815p+10},
    {-0x1.6f37e52c08cbap+11, 0x1.ab27d89cf1b0fp+10},
    {-0x1.08eac284514f8p+11, 0x1.15859788cfd1p+11},
    {-0x1.453b3fb933a6ep+10, 0x1.549fca181cdbep+11},
    {-0x1.e283e9a712bap+8, 0x1.8f55b33d6b319p+11},
    {0x1.4fe52b96a927p+8, 0x1.bca6d073b6437p+11},
    {0x1.209390351942p+10, 0x1.ca913fae252e7p+11},
    {0x1.ed2dd584883ap+10, 0x1.b5e8a9b1bb7aep+11},
    {0x1.5ce40d69fb992p+11, 0x1.9558818d057edp+11},
    {0x1.c3313011b3154p+11, 0x1.651b706a83aebp+11},
    {0x1.14bf295cb548cp+12, 0x1.2c362a86b93dcp+11},
    {0x1.47e5bab09106ep+12, 0x1.e4a74b0b1734p+10},
    {0x1.7b0c4c046cc4ep+12, 0x1.6ebc927939cd4p+10},
    {0x1.ae32dd584882ep+12, 0x1.ecae80e457e2ep+9},
    {0x1.e1596eac2441p+12, 0x1.efdf159c08a7p+8},
    {0x1.0a3fffffffff8p+13, 0x0p+0},
    {-0x1.510fa69197ap+12, -0x1.54211167b52cdp+7},
    {-0x1.1de9153dbbe1fp+12, -0x1.57a17a1c8cfb2p+9},
    {-0x1.d58507d3c047cp+11, -0x1.2aaf632d707e7p+10},
    {-0x1.6f37e52c08cbap+11, -0x1.ab27d89cf1acfp+10},
    {-0x1.08eac284514f8p+11, -0x1.15859788cfcedp+11},
    {-0x1.453b3fb933a6ep+10, -0x1.549fca181cd9dp+11},
    {-0x1.e283e9a712bap+8, -0x1.8f55b33d6b2fbp+11},
    {0x1.4fe52b96a927p+8, -0x1.bca6d073b641ep+11},
    {0x1.209390351942p+10, -0x1.ca913fae252e8p+11},
    {0x1.ed2dd584883ap+10, -0x1.b5e8a9b1bb7b3p+11},
    {0x1.5ce40d69fb992p+11, -0x1.9558818d057f6p+11},
    {0x1.c3313011b3154p+11, -0x1.651b706a83af7p+11},
    {0x1.14bf295cb548cp+12, -0x1.2c362a86b93e7p+11},
    {0x1.47e5bab09106ep+12, -0x1.e4a74b0b1734bp+10},
    {0x1.7b0c4c046cc4ep+12, -0x1.6ebc927939cdep+10},
    {0x1.ae32dd584882ep+12, -0x1.ecae80e457e37p+9},
    {0x1.e1596eac2441p+12, -0x1.efdf159c08a5cp+8},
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
