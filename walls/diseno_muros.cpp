// Design of one cantilever wall type.

#include "walls/diseno_muros.hpp"

#include <algorithm>
#include <cmath>

#include "common/avisos.hpp"
#include "common/numeros.hpp"

namespace walls {

namespace {

double radianes(double grados) { return grados * kPiMuros / 180.0; }
double grados(double radianes) { return radianes * 180.0 / kPiMuros; }

const char* const kTextoSinSolucion =
    "Dimensionando a flexión simple.La ecuación de segundo grado no tiene solución...";
const char* const kTextoInsuficiente =
    "Dimensionando a flexión simple.Sección Insuficiente. Imposible realizar el armado";

// "Muro <n>: <causa>. Se abandona el cálculo de este muro", shown, then MuroDetenido.
[[noreturn]] void abandona_muro(int muro, const std::string& causa) {
  const std::string texto = "Muro " + std::to_string(muro) + ": " + causa;
  muestra_mensaje(texto + ". Se abandona el cálculo de este muro");
  throw MuroDetenido(texto);
}

// Soil pressures exist only while the resultant stays on the footing (e < B / 2, that is while
// the moments that hold the wall exceed the one that overturns it).
void exige_resultante_en_zapata(const TensionesTerreno& t, double H, const char* cual, int muro) {
  if (t.x > 0.0) return;
  abandona_muro(muro, "en el muro tipo de " + formatea_fijo(H, 2) + " m la resultante" + cual +
                          " cae fuera de la zapata y no hay tensiones del terreno " +
                          "(el muro vuelca)");
}

}  // namespace

void predimensiona_muro(double H, double k_LP, double LP_min, double k_LT, double LT_min,
                        double k_HZ, double HZ_min, double& LP, double& LT, double& HZ) {
  // A product that is a whole number of steps must not lose its step to rounding
  // (10 * 5 * 0.58 is 28.999999999999996).
  const auto pasos = [](double x) { return std::trunc(x + 1e-9); };
  LP = std::max(LP_min, pasos(10.0 * H * k_LP) / 10.0 + 0.1);
  LT = std::max(LT_min, pasos(10.0 * H * k_LT) / 10.0 + 0.1);
  HZ = std::max(HZ_min, pasos(5.0 * H * k_HZ) / 5.0 + 0.2);
}

PesosMuro calcula_pesos_muro(int tipo_terreno, const TTerrenosCpa& terrenos, double H,
                             double distmax, double LP, double LT, double HZ, double BS, double P,
                             double talud, double /*sc_coronacion*/, double peso_hormigon) {
  const double g = terrenos[tipo_terreno].gamma;
  const double t_inc = H / P;  // horizontal lean of the back face
  const double B = LP + LT + BS + t_inc;
  PesosMuro r;
  const double W1 = peso_hormigon * HZ * B;
  const double W2 = peso_hormigon * BS * H;
  const double W3 = peso_hormigon * H * t_inc / 2.0;
  r.Pm = W1 + W2 + W3;
  r.MPm = W1 * B / 2.0 + W2 * (LP + BS / 2.0) + W3 * (LP + BS + t_inc / 3.0);

  // A slope of no width, or of less than none (the earth face at or inside the berm's edge), is
  // level ground at the crown, as both thrusts take it.
  distmax = std::max(0.0, distmax);
  const double W4 = g * H * t_inc / 2.0;
  const double x4 = LP + BS + 2.0 * t_inc / 3.0;
  double W5, x5, W6 = 0.0, x6 = 0.0, W7, x7;
  if (distmax - t_inc < LT) {  // the slope ends above the heel
    W5 = g * H * (distmax - t_inc);
    x5 = LP + BS + t_inc + (distmax - t_inc) / 2.0;
    W6 = g * (H + distmax / talud) * (LT - distmax + t_inc);
    x6 = LP + BS + distmax + (LT - distmax + t_inc) / 2.0;
    W7 = g * distmax * distmax / (2.0 * talud);
    x7 = LP + BS + 2.0 * distmax / 3.0;
  } else {
    W5 = g * H * LT;
    x5 = LP + BS + t_inc + LT / 2.0;
    W7 = g * (t_inc + LT) * (t_inc + LT) / (2.0 * talud);
    x7 = LP + BS + 2.0 * (t_inc + LT) / 3.0;
  }
  r.Pt = W4 + W5 + W6 + W7;
  r.MPt = W4 * x4 + W5 * x5 + W6 * x6 + W7 * x7;
  r.xE = B;  // the virtual back stands at the heel end
  return r;
}

double tangente(double angulo) { return std::sin(angulo) / std::cos(angulo); }

// Horizontal x from the top A of the back line into the soil, y up from the foot O of the line:
// A = (0, Ht), O = (tan(alfa) Ht, 0). The surface rises from A 1 in talud up to x = distmax and
// runs level beyond. The trial plane leaves O at theta; the wedge is the polygon A, O, the point
// where the plane meets the surface, and the end of the slope when the plane meets the level part.
double area_cuna(double theta, const DatosEmpuje& d) {
  const double ta = tangente(radianes(d.alfa));
  const double tt = tangente(radianes(theta));
  const double Ht = d.Ht;
  const double xO = ta * Ht;
  const bool talud = d.distmax > 0.0;
  double xs[4], ys[4];
  int n = 0;
  xs[n] = 0.0, ys[n++] = Ht;
  xs[n] = xO, ys[n++] = 0.0;
  if (talud && tt * (d.distmax - xO) >= Ht + d.distmax / d.talud) {
    const double x = (Ht + tt * xO) / (tt - 1.0 / d.talud);
    xs[n] = x, ys[n++] = Ht + x / d.talud;
  } else {
    const double y = talud ? Ht + d.distmax / d.talud : Ht;
    xs[n] = xO + y / tt, ys[n++] = y;
    if (talud) xs[n] = d.distmax, ys[n++] = y;
  }
  double doble = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    doble += xs[i] * ys[j] - xs[j] * ys[i];
  }
  return std::fabs(doble) / 2.0;
}

double calcula_peso_cuna(double theta, const DatosEmpuje& d) {
  return d.gamma * area_cuna(theta, d);
}

EmpujeMuro calcula_empuje_cuna(double theta, double W, const DatosEmpuje& d) {
  const double ad = radianes(d.alfa + d.pt);
  EmpujeMuro r;
  r.W = W;
  r.theta = theta;
  r.delta = d.pt;
  r.E = W / (std::cos(ad) / tangente(radianes(theta - d.fi)) + std::sin(ad));
  r.Eh = r.E * std::cos(ad);
  r.Ev = r.E * std::sin(ad);
  r.MEh = r.Eh * d.Ht / 3.0;
  r.Kah = 2.0 * r.Eh / (d.gamma * d.Ht * d.Ht);
  const double q = d.sc_coronacion;
  r.Eh += r.Kah * q * d.Ht;
  r.MEh += r.Kah * q * d.Ht * d.Ht / 2.0;
  return r;
}

DatosEmpuje datos_trasdos_virtual(double H, double distmax, double LT, double HZ, double P,
                                  const terreno& te, double talud, double sc_coronacion) {
  const double talon = H / P + LT;  // from the back edge of the crown to the heel end
  DatosEmpuje d;
  d.Ht = H + HZ;
  d.distmax = 0.0;
  if (distmax > 0.0) {
    d.Ht += std::min(distmax, talon) / talud;
    d.distmax = std::max(0.0, distmax - talon);
  }
  d.alfa = 0.0;
  d.gamma = te.gamma;
  d.fi = te.fi;
  d.pt = 0.0;
  d.talud = talud;
  d.sc_coronacion = sc_coronacion;
  return d;
}

EmpujeMuro calcula_empuje_activo(const DatosEmpuje& d, int muro) {
  // Angles fi + 1, fi + 2 ... while the thrust grows; the plane stays below the vertical.
  EmpujeMuro mayor;
  bool hay = false;
  double anterior = -1.0;
  for (double theta = d.fi + 1.0; theta < 90.0; theta += 1.0) {
    const EmpujeMuro e = calcula_empuje_cuna(theta, calcula_peso_cuna(theta, d), d);
    if (!(e.E > anterior)) break;
    mayor = e;
    hay = true;
    anterior = e.E;
  }
  if (!hay || !(mayor.E > 0.0) || !std::isfinite(mayor.E) || !std::isfinite(mayor.MEh))
    abandona_muro(muro, "el terreno no da ningún empuje activo positivo");
  return mayor;
}

TensionesTerreno calcula_tensiones_terreno(double Pm, double MPm, double Pt, double MPt,
                                           double V_add, double M_add, double Eh, double Ev,
                                           double MEh, double B, double xE) {
  (void)Eh;
  TensionesTerreno r;
  r.N = Pm + Pt + Ev + V_add;
  r.M = r.N * B / 2.0 - MPm - MPt - Ev * xE - M_add + MEh;
  const double e = r.M / r.N;
  if (B / 6.0 >= e) {
    r.s_max = r.N / B + 6.0 * r.M / (B * B);
    r.s_min = r.N / B - 6.0 * r.M / (B * B);
    r.x = B;
  } else {
    r.x = 3.0 * (B / 2.0 - e);
    r.s_max = 2.0 * r.N / r.x;
    r.s_min = 0.0;
  }
  r.s_med = r.N / B;
  return r;
}

double calcula_seguridad_deslizamiento(const terreno& t, double Pm, double Pt, double Ev,
                                       double Eh) {
  return (Pm + Pt + Ev) * t.rzap / Eh;
}

double calcula_seguridad_vuelco(double MPm, double MPt, double MEh, double Ev, double xE) {
  return (MPm + MPt + Ev * xE) / MEh;
}

char marca_incumplimiento(char marca, double valor, double limite) {
  return valor > limite ? marca : ' ';
}

ResultadoPuntera dimensiona_puntera(double H, double LP, double HZ, double BS, double P,
                                    double s_max_d, double s_min_d, double x_d, double fck,
                                    double gamma_c, double fyk, double gamma_s) {
  const double fyd = fyk / gamma_s;  // t/m2
  const double fcd = fck / gamma_c;
  const double t = BS + H / P;
  const double s1 = LP + t / 4.0;
  const double sigma1 = s_max_d - (s_max_d - s_min_d) / x_d * s1;
  ResultadoPuntera r;
  if (sigma1 < 0.0) {
    r.R1d = s_max_d * x_d / 2.0;
    r.c1 = x_d / 3.0;
  } else {
    r.R1d = (s_max_d + sigma1) / 2.0 * s1;
    r.c1 = s1 * (s_max_d + 2.0 * sigma1) / (3.0 * (s_max_d + sigma1));
  }
  r.Td = (s1 - r.c1) * r.R1d / 0.85 / (HZ - 0.05);
  // Td in t is 10 Td kN; the steel strength in kN/cm2, at most 40 (400 MPa): cm2 per metre.
  r.A1 = 10.0 * r.Td / std::min(40.0, fyd / 1000.0);
  const double minimo = 0.04 * HZ * fcd / fyd * 10000.0;
  if (r.A1 < minimo) {
    r.A1 = minimo;
    r.etiqueta = "mf";
  } else {
    r.etiqueta = " ";
  }
  return r;
}

ResultadoTalon dimensiona_talon(double H, double LP, double LT, double HZ, double BS, double P,
                                double s_max_d, double s_min_d, double x_d, double Pt, double MPt,
                                double gamma_g, double gamma_e, double fck, double gamma_c,
                                double fyk, double gamma_s, double Es) {
  const double t = BS + H / P;
  const double s2 = LP + 0.85 * t;
  const double sigma2 = s_max_d - (s_max_d - s_min_d) / x_d * s2;
  const double L2 = 0.15 * t + LT;
  ResultadoTalon r;
  if (sigma2 < 0.0) {
    r.R2d = 0.0;
    r.c2 = x_d / 3.0;
  } else if (s_min_d > 0.0) {
    r.R2d = (s_min_d + sigma2) / 2.0 * L2;
    r.c2 = L2 * (sigma2 + 2.0 * s_min_d) / (3.0 * (sigma2 + s_min_d));
  } else {
    r.R2d = (x_d - s2) * sigma2 / 2.0;
    r.c2 = (x_d - s2) / 3.0;
  }
  // Pt (MPt / Pt - s2), written without the division (no earth, no moment).
  r.Mdt = gamma_e * (MPt - Pt * s2);
  r.Mdz = gamma_g * kPesoHormigonMuros * HZ * L2 * L2 / 2.0;
  r.Md = r.Mdt + r.Mdz - r.R2d * r.c2;
  const ResultadoFlexion f = dimensiona_flexion_simple(
      'L', Es, gamma_s, fyk / gamma_s / 10.0, fck / gamma_c / 10.0, 0.05, HZ - 0.05, HZ, 1.0, r.Md);
  r.A2 = f.As1;
  r.A_comp = f.As2;
  r.etiqueta = f.etiqueta;
  return r;
}

double calcula_armadura_minima_zapata(double fyk, double B, double HZ) {
  (void)B;
  const double rho = (2.0 - (fyk - 40000.0) * 0.2 / 10000.0) / 1000.0;
  return rho * HZ * 10000.0 / 2.0;
}

ResultadoAlzado dimensiona_alzado(double H, double BS, double P, double Md_alzado, double fck,
                                  double gamma_c, double fyk, double gamma_s, double Es) {
  const double t = BS + H / P;
  const ResultadoFlexion f =
      dimensiona_flexion_simple('M', Es, gamma_s, fyk / gamma_s / 10.0, fck / gamma_c / 10.0, 0.05,
                                t - 0.05, t, 1.0, Md_alzado);
  ResultadoAlzado r;
  r.A6 = f.As1;
  r.A7 = r.A6;
  r.etiqueta = f.etiqueta;
  const double rho_v = (1.2 - (fyk - 40000.0) * 0.3 / 10000.0) / 1000.0;
  r.A8 = std::max(f.As2, 0.3 * rho_v * t * 10000.0);
  r.A9 = r.A8;
  const double rho_h = (4.0 - (fyk - 40000.0) * 0.8 / 10000.0) / 1000.0;
  r.A10 = rho_h * (BS + 2.0 * H / (3.0 * P)) * 10000.0 / 2.0;
  return r;
}

ResultadoFlexion dimensiona_flexion_simple(char tipo, double Es, double gamma_s, double fyd,
                                           double fcd, double d_prima, double d, double h, double b,
                                           double Md) {
  ResultadoFlexion r;
  const double M = std::fabs(Md);
  const double As_mf = 0.04 * fcd / fyd * b * h * 10000.0;
  const double u = fyd * gamma_s - 4100.0;
  double rho;
  switch (tipo) {
    case 'L':
      rho = (2.0 - 0.0002 * u) / 1000.0;
      break;
    case 'M':
      rho = (1.2 - 0.0003 * u) / 1000.0;
      break;
    default:
      rho = (3.3 - 0.0005 * u) / 1000.0;
      break;
  }
  const double As_mg = rho * b * h * 10000.0 / 2.0;
  const double fyc = std::min(4000.0, fyd);
  const double x_lim = 0.0035 * d / (fyd / Es + 0.0035);
  const double U = 0.68 * fcd * 10.0 * b;
  const double M_lim = U * x_lim * (d - 0.4 * x_lim);
  if (M >= M_lim) {
    r.As1 = (M + U * x_lim * (0.4 * x_lim - d_prima)) / fyd / (d - d_prima) * 1000.0;
    r.As2 = (M - U * x_lim * (d - 0.4 * x_lim)) / fyc / (d - d_prima) * 1000.0;
  } else {
    double x1 = 0.0, x2 = 0.0;
    if (!resuelve_ecuacion_segundo_grado(-0.272 * fcd * 10.0 * b, 0.68 * fcd * 10.0 * b * d, -M, x1,
                                         x2) ||
        x1 > h) {
      r.suficiente = false;
    } else {
      r.As1 = 0.68 * fcd * b * x1 * 10000.0 / fyd;
      r.As2 = 0.0;
    }
  }
  if (!r.suficiente) {
    r.As1 = 0.0;
    r.As2 = 0.0;
    muestra_mensaje(kTextoInsuficiente);
    return r;
  }
  if (r.As1 < As_mf) {
    r.As1 = r.As1 * (1.5 - 12.5 * r.As1 * fyd / (b * h * fcd * 10000.0));
    r.etiqueta = "mf";
  }
  if (r.As1 < As_mg) {
    r.As1 = As_mg;
    r.etiqueta = "mg";
  }
  return r;
}

bool resuelve_ecuacion_segundo_grado(double a, double b, double c, double& x1, double& x2) {
  const double disc = b * b - 4.0 * a * c;
  if (disc > 0.0) {
    x1 = (-b + std::sqrt(disc)) / (2.0 * a);
    x2 = (-b - std::sqrt(disc)) / (2.0 * a);
    return true;
  }
  muestra_mensaje(kTextoSinSolucion);
  return false;
}

DisenoMuroTipo disena_muro_tipo(double H, double distmax, int tipo_terreno,
                                const DatosObraMuros& obra, double sc_coronacion, int muro) {
  // The type height comes from the placed sections: one at 0 or below has no wall to design.
  if (!(H > 0.0))
    abandona_muro(muro, "la altura del muro tipo es " + formatea_fijo(H, 2) +
                            " m; el muro baja a 0 o menos entre sus extremos");
  const terreno& te = obra.terrenos[tipo_terreno];
  DisenoMuroTipo r;
  r.H = H;
  r.distmax = distmax;
  r.tipo_terreno = tipo_terreno;
  r.BS = obra.BS;
  r.P = obra.P;
  predimensiona_muro(H, obra.k_LP, obra.LP_min, obra.k_LT, obra.LT_min, obra.k_HZ, obra.HZ_min,
                     r.LP, r.LT, r.HZ);
  r.t = r.BS + H / r.P;
  r.B = r.LP + r.LT + r.t;
  r.pesos = calcula_pesos_muro(tipo_terreno, obra.terrenos, H, distmax, r.LP, r.LT, r.HZ, r.BS, r.P,
                               obra.talud, sc_coronacion, kPesoHormigonMuros);
  const PesosMuro& p = r.pesos;

  // Stability and soil pressures: the wall with the soil on its heel as one body, pushed on the
  // virtual back through the heel end (the soil in front of that plane is in Pt, none of it in
  // the thrust) by the trial-wedge thrust with delta = 0, horizontal.
  const DatosEmpuje dv =
      datos_trasdos_virtual(H, distmax, r.LT, r.HZ, r.P, te, obra.talud, sc_coronacion);
  r.empuje = calcula_empuje_activo(dv, muro);
  const EmpujeMuro& e = r.empuje;
  r.Kav = 2.0 * e.Ev / (te.gamma * dv.Ht * dv.Ht);

  r.servicio = calcula_tensiones_terreno(p.Pm, p.MPm, p.Pt, p.MPt, p.V_add, p.M_add, e.Eh, e.Ev,
                                         e.MEh, r.B, p.xE);
  exige_resultante_en_zapata(r.servicio, H, "", muro);
  r.gd = calcula_seguridad_deslizamiento(te, p.Pm, p.Pt, e.Ev, e.Eh);
  r.gv = calcula_seguridad_vuelco(p.MPm, p.MPt, e.MEh, e.Ev, p.xE);
  r.marca_s_max = marca_incumplimiento('!', r.servicio.s_max / 10.0, 1.25 * te.sadm);
  r.marca_s_med = marca_incumplimiento('#', r.servicio.s_med / 10.0, te.sadm);
  // gd below 1.5 and gv below 1.8, compared without inverting them (strict limits).
  r.marca_gd = marca_incumplimiento('*', 1.5, r.gd);
  r.marca_gv = marca_incumplimiento('@', 1.8, r.gv);

  const double gg = obra.gamma_g, ge = obra.gamma_e, g3 = obra.gamma_3;
  r.diseno = calcula_tensiones_terreno(gg * p.Pm, gg * p.MPm, ge * p.Pt, ge * p.MPt, g3 * p.V_add,
                                       g3 * p.M_add, ge * e.Eh, ge * e.Ev, ge * e.MEh, r.B, p.xE);
  exige_resultante_en_zapata(r.diseno, H, " mayorada", muro);
  const TensionesTerreno& sd = r.diseno;
  r.puntera = dimensiona_puntera(H, r.LP, r.HZ, r.BS, r.P, sd.s_max, sd.s_min, sd.x, obra.fck,
                                 obra.gamma_c, obra.fyk, obra.gamma_s);
  r.talon =
      dimensiona_talon(H, r.LP, r.LT, r.HZ, r.BS, r.P, sd.s_max, sd.s_min, sd.x, p.Pt, p.MPt, gg,
                       ge, obra.fck, obra.gamma_c, obra.fyk, obra.gamma_s, kModuloAceroMuros);
  r.A3 = r.A4 = r.A5 = calcula_armadura_minima_zapata(obra.fyk, r.B, r.HZ);

  // The stem: the wedge on its own back face, of height H, with the wall friction of the soil.
  DatosEmpuje da;
  da.Ht = H;
  da.distmax = distmax;
  da.alfa = grados(std::atan(1.0 / r.P));
  da.gamma = te.gamma;
  da.fi = te.fi;
  da.pt = te.pt;
  da.talud = obra.talud;
  da.sc_coronacion = sc_coronacion;
  r.empuje_alzado = calcula_empuje_activo(da, muro);
  r.Md_alzado = ge * r.empuje_alzado.MEh;
  r.Ehd = ge * r.empuje_alzado.Eh;
  r.alzado = dimensiona_alzado(H, r.BS, r.P, r.Md_alzado, obra.fck, obra.gamma_c, obra.fyk,
                               obra.gamma_s, kModuloAceroMuros);
  return r;
}

ValoresServicioMuro valores_servicio_muro(const DisenoMuroTipo& d) {
  ValoresServicioMuro v;
  v.hmax = d.H;
  v.Pm = d.pesos.Pm;
  v.MPm = d.pesos.MPm;
  v.Pt = d.pesos.Pt;
  v.MPt = d.pesos.MPt;
  v.Eh = d.empuje.Eh;
  v.Ev = d.empuje.Ev;
  v.delta = d.empuje.delta;
  v.Kah = d.empuje.Kah;
  v.Kav = d.Kav;
  v.s_max = d.servicio.s_max;
  v.s_min = d.servicio.s_min;
  v.s_med = d.servicio.s_med;
  v.x = d.servicio.x;
  v.gd = d.gd;
  v.gv = d.gv;
  v.theta = d.empuje.theta;
  v.marca_s_max = d.marca_s_max;
  v.marca_s_med = d.marca_s_med;
  v.marca_gd = d.marca_gd;
  v.marca_gv = d.marca_gv;
  return v;
}

void areas_armado_muro(const DisenoMuroTipo& d, AreasArmadoMuro& areas) {
  areas[1] = d.puntera.A1;
  areas[2] = d.talon.A2;
  areas[3] = d.A3;
  areas[4] = d.A4;
  areas[5] = d.A5;
  areas[6] = d.alzado.A6;
  areas[7] = d.alzado.A7;
  areas[8] = d.alzado.A8;
  areas[9] = d.alzado.A9;
  areas[10] = d.alzado.A10;
}

}  // namespace walls
