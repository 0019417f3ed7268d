#pragma once
// Transverse frame of a twin-girder diaphragm: the diaphragm profiles between two girder posts,
// analysed by moment distribution with sway correction.
//
// The frame is symmetric and its load antisymmetric, so one post is analysed. The post is held
// horizontally (pinned) only at the depth ts; the profiles restrain its rotation at their nodes;
// below the lowest profile it is a cantilever that carries the transverse force H at its end. A
// lateral load w (kN/m, the same direction as H) may act along the whole post.
//
// Depths z are measured downward from the top face (m). Profile k = 1 is the highest. Node k lies
// at zk = h − pk / 1000 + gk / 1000, with pk the profile's position measured from the bottom of
// the girder (mm) and gk its centroid height (mm). Moduli in kp/cm2, second moments in mm4; the
// stiffnesses EI = E · 100 · I / 10^12 come out in kN·m2 on the scale the checks use.
//
// Member-end moments are positive clockwise on the member; results are read as absolute values.

#include <string>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "common/tabla.hpp"

// Convergence tolerances of the moment distribution.
constexpr double kToleranciaPorticoApoyoBJ = 0.001;
constexpr double kToleranciaPorticoIntermedioBJ = 0.01;
constexpr int kMaxCiclosPorticoBJ = 200;

// One diaphragm profile as the frame sees it.
struct PerfilPorticoBJ {
  double posicion = 0.0;    // pk, mm from the bottom of the girder
  double altura_cdg = 0.0;  // gk, mm
  double inercia = 0.0;     // Ik, mm4
};

struct PorticoDiafragmaBJ {
  std::string nombre;              // names the frame in messages ("diafragma de apoyo 3")
  double canto = 0.0;              // h, m
  double ts = 0.0;                 // depth of the pinned point, m
  double separacion = 0.0;         // s, girder spacing, m
  double modulo = 0.0;             // E, kp/cm2
  double inercia_montante = 0.0;   // post, mm4
  int num_perfiles = 0;            // 1..kMaxPerfilesDiafragmaBJ
  TablaFija<PerfilPorticoBJ, 1, kMaxPerfilesDiafragmaBJ> perfiles;
  double tolerancia = kToleranciaPorticoApoyoBJ;  // kToleranciaPorticoIntermedioBJ for spans
};

struct ResultadoPorticoBJ {
  // False when the sway equations have a zero or non-finite pivot: the message has been shown and
  // the frame is not to be checked (the moments below stay 0).
  bool calculado = false;
  bool convergido = true;  // false after kMaxCiclosPorticoBJ cycles (message shown)
  double momento_voladizo = 0.0;  // M0 = |a·H| + w·a² / 2, at the lowest node
  // Final moment of each profile k (Md,k, signed).
  TablaFija<double, 1, kMaxPerfilesDiafragmaBJ> momentos_perfiles{0.0};
  // Final end moments of post segment k: at its upper end and at its lower end.
  TablaFija<double, 1, kMaxPerfilesDiafragmaBJ> momentos_superiores{0.0};
  TablaFija<double, 1, kMaxPerfilesDiafragmaBJ> momentos_inferiores{0.0};
  // Mpost: the greatest of |M0| and the absolute final end moments of the segments.
  double momento_montante = 0.0;
};

// Analyses the frame for the force H (≥ 0, as the checks give it) at the post's bottom and the
// lateral load w (0 for support frames).
// - Non-convergence of a state shows "Iteraciones máximas alcanzadas. solución con error " + the
//   state's largest absolute member-end moment (23-character scientific notation) and goes on
//   with the moments reached (convergido = false).
// - A zero or non-finite pivot of the sway equations, a frame without profiles, a segment of zero
//   length or stiffnesses that give no finite distribution factors show
//   "No se puede resolver el pórtico de " + nombre + " (sistema singular)" and return
//   calculado = false.
ResultadoPorticoBJ analiza_portico_diafragma_bj(const PorticoDiafragmaBJ& portico, double H,
                                                double w);
