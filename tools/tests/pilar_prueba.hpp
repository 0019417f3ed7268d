#pragma once
// The column the instability tests and benchmark work on: a 0.40 x 0.50 m concrete section (HA-30)
// with three 20 mm bars (B-500-S) at each face, cover 0.045, and a fictitious centre part last, as
// a section file and its two material files.

namespace tools::prueba {

inline constexpr const char* kHormigon =
    "**MATERIALES\r\n28576790.000\r\n3 0\r\n     0.000   0.000000\r\n-20000.000  -0.002000\r\n"
    "-20000.000  -0.003500\r\n2 1\r\n     0.000   0.000000\r\n     0.000   0.000001\r\n"
    "30000.000\r\n1.000\r\n1.500\r\n25.000\r\n";
inline constexpr const char* kAcero =
    "**MATERIALES\r\n200000000.000\r\n3 0\r\n     0.000   0.000000\r\n-434782.609  -0.002174\r\n"
    "-434782.609  -0.010000\r\n3 0\r\n     0.000   0.000000\r\n434782.609   0.002174\r\n"
    "434782.609   0.010000\r\n500000.000\r\n1.000\r\n1.150\r\n78.500\r\n";
inline constexpr const char* kPilar =
    "Zeb 3.0\r\n**SECCION\r\nP1 Pilar de prueba\r\nGen\r\n4 partes\r\n"
    "X 0.00\r\n4 hormigon\r\n0.000 0.000\r\n0.400 0.000\r\n0.400 0.500\r\n0.000 0.500\r\n"
    " 0   0   Predeformaciones\r\nHA-30\r\n"
    "P 0.016\r\n3 barras\r\n0.045 0.045\r\n0.200 0.045\r\n0.355 0.045\r\n"
    " 0   0   Predeformaciones\r\nB-500-S\r\n"
    "P 0.016\r\n3 barras\r\n0.045 0.455\r\n0.200 0.455\r\n0.355 0.455\r\n"
    " 0   0   Predeformaciones\r\nB-500-S\r\n"
    "f 0.000\r\n1 ficticia\r\n0.200 0.250\r\n 0   0   Predeformaciones\r\nHA-30\r\n"
    "1.0 2.0 3.0 4.0 5.0 6.0 7.0\r\n1 1 0 1 0 1 0 1 0.05\r\n**DATOS PRIMARIOS\r\n"
    "**FIN DEL ARCHIVO\r\n";

}  // namespace tools::prueba
