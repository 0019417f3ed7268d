// The service section of an end-plate joint: a section object (section/seccion.hpp) built from the
// joint and kept in the data module as SeccionUnion, which the service checks of the end-plate
// joints read (servicio_frontales.cpp). The bolted-joint frame builds it before it draws it.
//
// Metres, y across the plate (0 on the web axis), z down the depth (growing toward the plate's
// bottom edge). A depth v measured in the joint from the plate's top edge (mm, downward) lies at
// z = v/1000 - z_ref, with z_ref = Zsup/1000 + half the profile depth. Its laws:
//   1 "elsPerfil": the profile steel in compression only (to -0.04, -8 000 000 kN/m²);
//   2 "elsTR":     the bolts and bars, linear both ways (to ±0.04, ±8 000 000 kN/m²);
//   3 "elsHORM":   the slab concrete, linear in compression with Ecm, no tension (slab only).
// Laws 1 and 2 start from the material file "S-275" of the project's materials folder.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "joints/modulo_uniones.hpp"
#include "section/hormigon.hpp"
#include "section/seccion.hpp"

namespace joints {

namespace {

// The material file every part of the service section starts from.
constexpr const char* kMaterialBase = "S-275";
// End points of the service laws (strain, stress kN/m²) and their reference stress.
constexpr double kDeformacionCompresion = -0.04;
constexpr double kTensionReferencia = 8000000;
constexpr double kDeformacionTraccionTR = 0.04;
constexpr double kDeformacionTraccionPerfil = 0.1;
// Strength given to the concrete's linear law (MPa): far beyond any service stress.
constexpr double kResistenciaHormigonServicio = 1000;
constexpr int kLeyPerfil = 1, kLeyTornillos = 2, kLeyHormigon = 3;

// The service law of a steel read from its file: two points a branch, only the end points set.
void ley_servicio_acero(ecuacion_constitutiva& ley, const std::string& nombre,
                        double deformacion_traccion, double tension_traccion) {
  ley.nombre = nombre;
  ley.num_puntos_compresion = 2;
  ley.num_puntos_traccion = 2;
  ley.deformaciones_compresion[1] = kDeformacionCompresion;
  ley.tensiones_compresion[1] = -kTensionReferencia;
  ley.deformaciones_traccion[1] = deformacion_traccion;
  ley.tensiones_traccion[1] = tension_traccion;
  ley.resistencia = kTensionReferencia;
  ley.coef_auxiliar = 1.0;
  ley.coef_parcial = 1.0;
}

// A fresh section with the project's folders.
void prepara_seccion(TSeccion& s, const std::string& proyecto) {
  s.carpeta_seccion = proyecto + "Secciones\\";
  s.materiales.carpeta = proyecto + "Materiales\\";
}

// The next free part of the section; a section that already holds the most parts ends the request.
parte& nueva_parte(TSeccion& s) {
  if (s.datos.num_partes >= kMaxPartes)
    throw ErrorRango("La sección de servicio de la unión no admite más de " +
                     std::to_string(kMaxPartes) + " partes");
  ++s.datos.num_partes;
  parte& p = s.datos.partes[s.datos.num_partes];
  p = parte{};
  return p;
}

// One bar of diameter d (m) at (y, z) of the bolt and bar law.
void anade_barra(TSeccion& s, double d, double y, double z) {
  parte& p = nueva_parte(s);
  p.tipo = u'P';
  p.num_barras = 1;
  p.num_puntos = 1;  // the engine integrates bars over their points, as the reader leaves them
  p.inactiva = false;
  p.diametro = d;
  p.y[1] = y;
  p.z[1] = z;
  p.material = "elsTR";
  p.archivo_material = p.material + ".MAT";
  p.ley = kLeyTornillos;
  s.GeneraPuntosParte(s.datos.num_partes);
}

// Appends part n of `otra` moved by (dy, dz), keeping its law index; a rectangle becomes a plain
// polygon so that no later point generation puts it back where it was built.
parte& anade_parte_movida(TSeccion& s, const TSeccion& otra, int n, double dy, double dz) {
  parte& p = nueva_parte(s);
  p = otra.datos.partes[n];
  const int puntos = std::clamp(std::max(p.num_puntos, p.num_barras), 0, kMaxPuntos);
  for (int j = 1; j <= puntos; ++j) {
    p.y[j] += dy;
    p.z[j] += dz;
  }
  if (p.tipo == u'T') p.tipo = u'X';
  return p;
}

// fck of a concrete named "<kind>-<fck>" ("HA-30" gives 30): the whole number after the first "-".
int fck_hormigon(const std::string& nombre) {
  const auto guion = nombre.find('-');
  const std::string numero =
      guion == std::string::npos ? std::string() : nombre.substr(guion + 1);
  return convierte_entero_sistema(numero);
}

std::string mayusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

double TMiDM1::CreaSeccionServicio(int tipo, const std::string& proyecto,
                                   const std::string& texto_perfil, const std::string& hormigon) {
  // The old service section goes first: a build that fails half-way leaves none, never a stale
  // one for the joint calculation.
  SeccionUnion.reset();
  auto seccion = std::make_unique<TSeccion>();
  TSeccion& s = *seccion;
  prepara_seccion(s, proyecto);

  // The profile, centred on the origin, of law 1.
  const TPerfil& perfil = PerfilBaseExigido();
  const bool ipn = mayusculas(recorta(texto_perfil).substr(0, 3)) == "IPN";
  s.CreaPerfilMetalico(perfil.Nombre, kMaterialBase, perfil.Real[2], perfil.Real[3],
                       perfil.Real[4], perfil.Real[5], perfil.Real[6], perfil.Real[10],
                       perfil.Real[7], ipn ? 1 : 0);
  {
    // The builder closes the outline on its first point; one that came back open is closed here.
    parte& p = s.datos.partes[s.datos.num_partes];
    const int n = p.num_puntos;
    if (n > 0 && n < kMaxPuntos && (p.y[n] != p.y[1] || p.z[n] != p.z[1])) {
      p.y[n + 1] = p.y[1];
      p.z[n + 1] = p.z[1];
      p.num_puntos = n + 1;
    }
  }
  ley_servicio_acero(s.materiales.leyes[kLeyPerfil], "elsPerfil", kDeformacionTraccionPerfil, 0);

  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  const double z_ref = Zsup / 1000 + zmax;

  s.materiales.leyes[kLeyTornillos].nombre = kMaterialBase;
  s.materiales.LeeMaterial(kLeyTornillos);
  ley_servicio_acero(s.materiales.leyes[kLeyTornillos], "elsTR", kDeformacionTraccionTR,
                     kTensionReferencia);

  // The bolts: one bar each, of the diameter of the stress area.
  for (int i = 0; i < ListaNivelesTR.Count(); ++i) {
    const TNivel_TR& nivel = *ListaNivelesTR.GetItem(i);
    const double d = tornillo_de(nivel).CalculaDiametroResistente() / 1000;
    for (int j = 0; j < nivel.Coordenadas.Count(); ++j) {
      const TXYZ& c = *nivel.Coordenadas.GetItem(j);
      anade_barra(s, d, c.X / 1000, c.Y / 1000 - z_ref);
    }
  }

  // The stiffener or the haunch.
  const TRefuerzoChapa& refuerzo = RefuerzoChapa;
  if (refuerzo.t != 0) {
    TSeccion rectangulo;
    prepara_seccion(rectangulo, proyecto);
    const double b = perfil.b(), tw = perfil.tw(), r = perfil.r(), hi = perfil.hi();
    const double t = refuerzo.t, zc = refuerzo.z, hc = refuerzo.hc;
    if (tipo == kUnionF10B) {
      rectangulo.CreaRectangular(kMaterialBase, t / 1000, (hi - 2 * r) / 1000);
      rectangulo.GeneraPuntosParte(1);
      anade_parte_movida(s, rectangulo, 1, -tw / 1000, -(hi - 2 * r) / 2000);
    } else if (tipo == kUnionF20B) {
      rectangulo.CreaRectangular(kMaterialBase, t / 1000, hc / 1000);
      rectangulo.GeneraPuntosParte(1);
      anade_parte_movida(s, rectangulo, 1, 0, -z_ref + zc / 1000).material = "elsPerfil";
    } else {
      rectangulo.CreaRectangular(kMaterialBase, (b - tw) / 2000, t / 1000);
      rectangulo.GeneraPuntosParte(1);
      for (const double lado : {-1.0, 1.0})
        anade_parte_movida(s, rectangulo, 1, lado * (b + tw) / 4000, -z_ref + zc / 1000)
            .material = "elsPerfil";
    }
  }

  // The slab and its bars, directly above the plate's top edge.
  const TArmaduraPasiva& armadura = ArmaduraPasiva;
  const bool con_losa = armadura.b != 0;
  if (con_losa) {
    TSeccion losa;
    prepara_seccion(losa, proyecto);
    const double bs = armadura.b, hs = armadura.h, N = armadura.n;
    losa.CreaRectangular(kMaterialBase, bs / 1000, hs / 1000);
    losa.GeneraPuntosParte(1);
    const long long barras = std::isfinite(N) && N > 0 ? static_cast<long long>(N) : 0;
    for (long long k = 0; k < barras; ++k)
      anade_barra(losa, armadura.Diametro / 1000,
                  (bs / (2 * N) - bs / 2 + static_cast<double>(k) * bs / N) / 1000,
                  (hs - armadura.z) / 1000);
    for (int j = 1; j <= losa.datos.num_partes; ++j) {
      parte& p = anade_parte_movida(s, losa, j, 0, -z_ref - hs / 1000);
      if (j == 1) p.ley = kLeyHormigon;
    }

    // The concrete's linear law.
    const std::string nombre_hormigon = recorta(hormigon);
    THormigon h;
    h.fck = fck_hormigon(nombre_hormigon);
    h.tipo = 0;
    h.clase_cemento = u'N';
    const double Ecm = h.CalculaEcm(28);
    if (!(Ecm > 0)) throw ErrorConversion("'" + nombre_hormigon + "' no es un hormigón válido");
    ecuacion_constitutiva& ley = s.materiales.leyes[kLeyHormigon];
    ley.nombre = "elsHORM";
    ley.coef_auxiliar = 1.0;
    s.materiales.DefineAceroElastoplastico(kLeyHormigon, false, 1000 * Ecm,
                                           kResistenciaHormigonServicio);
  }

  SeccionUnion = std::move(seccion);
  return z_ref;
}

}  // namespace joints
