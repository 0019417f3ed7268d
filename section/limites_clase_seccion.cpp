// Strain limits of the steel classes applied to the laws of a section, the classification of a
// section for a given strain plane, the plate factor eta of the national parameters and the lists
// of the plate parts that act as webs and flanges.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "section/chapas.hpp"
#include "section/clasificacion.hpp"
#include "section/limites_clase.hpp"
#include "section/seccion.hpp"
#include "ui/dataset.hpp"

void calcula_deformaciones_limite_clase(int clase, double def_elastica, double def_maxima_ley,
                                        double& def_compresion, double& def_traccion) {
  const auto& L = LimitesDeformacionClase;
  switch (clase) {
    case 2:
      def_compresion = L[6] * def_elastica;
      def_traccion = L[2];
      break;
    case 3:
      def_compresion = L[7] * def_elastica;
      def_traccion = L[3] * def_elastica;
      break;
    case 4:
      def_compresion = L[8] * def_elastica;
      def_traccion = L[4] * def_elastica;
      break;
    default:
      def_compresion = L[5] * def_elastica;
      def_traccion = L[1];
      break;
  }
  if (def_traccion > def_maxima_ley) def_traccion = def_maxima_ley;
}

namespace {

double fy_ley(const TSeccion& s, int n) {
  return s.materiales.leyes[s.datos.partes[n].ley].resistencia;
}

// Cuts the laws of the plate parts and tubes at the limits of the section class (0 changes
// nothing), the yield strain that of each law's own modulus. The compressed wall of a class-4
// tube is an effective one: its law carries chi_x times its stresses in compression
// (reduccion_pandeo_tubo), so that the tube in uniform compression gives chi_x A fy.
void recorta_leyes_chapas(TSeccion& s, int clase) {
  if (clase <= 0) return;
  for (int n = 1; n <= s.datos.num_partes; ++n) {
    const parte& p = s.datos.partes[n];
    const bool tubo = es_tubo_circular(p);
    if (!p.es_chapa && !tubo) continue;
    const ecuacion_constitutiva& ley = s.materiales.leyes[p.ley];
    const double def_elastica = deformacion_elastica_ley(ley);
    // A law without a tension branch has no largest strain to hold the limit back.
    double def_maxima = 1e30;
    if (ley.num_puntos_traccion > 0)
      def_maxima = ley.deformaciones_traccion[ley.num_puntos_traccion - 1];
    double ec = 0.0, et = 0.0;
    calcula_deformaciones_limite_clase(clase, def_elastica, def_maxima, ec, et);
    s.materiales.RecortaLey(p.ley, -ec, et);
    if (tubo && clase == 4) {
      const double chi = reduccion_pandeo_tubo(ley.resistencia, modulo_elastico_ley(ley),
                                               p.chapa_b1, p.chapa_e1);
      ecuacion_constitutiva& cortada = s.materiales.leyes[p.ley];
      for (int i = 0; i < cortada.num_puntos_compresion; ++i)
        cortada.tensiones_compresion[i] *= chi;
    }
  }
}

}  // namespace

int TSeccion::AplicaLimitesClase(const TEnteros& clases, int& parte_pesima) {
  int clase = 0;
  parte_pesima = 0;
  for (int i = 0; i < clases.longitud(); ++i) {
    if (clases[i] > clase) {
      clase = clases[i];
      parte_pesima = i + 1;
    }
  }
  // Effective widths belong to the class-4 plates alone: a plate of class 1 to 3 works whole,
  // also in a class-4 section.
  for (int i = 0; i < clases.longitud() && i < datos.num_partes; ++i) {
    parte& p = datos.partes[i + 1];
    p.chapa_entera = p.es_chapa && clases[i] >= 1 && clases[i] <= 3;
  }
  recorta_leyes_chapas(*this, clase);
  return clase;
}

int TSeccion::AplicaLimitesClaseDataset(ui::DataSet& dataset, int& parte_pesima) {
  TEnteros clases;
  clases.fija_longitud(datos.num_partes);
  for (int n = 1; n <= datos.num_partes; ++n) {
    dataset.SetFilter("Parte=" + std::to_string(n));
    dataset.SetFiltered(true);
    dataset.First();
    // A part without a record counts as no plate.
    clases[n - 1] = dataset.Eof() ? 0 : dataset.FieldByName("Clase").AsInteger();
    dataset.SetFiltered(false);
  }
  return AplicaLimitesClase(clases, parte_pesima);
}

int TSeccion::ClasificaPlanoDeformacion(double curvatura, double z_neutra) {
  const int np = datos.num_partes;
  // The laws of every plate's steel, written to the materials folder.
  for (int n = 1; n <= np; ++n) {
    const parte& p = datos.partes[n];
    if (!p.es_chapa) continue;
    const double fy = fy_ley(*this, n);
    const double peso = materiales.leyes[p.ley].peso_especifico;
    const std::string texto = formatea_fijo(fy / 1000.0, 0);
    materiales.DefineRigidoPlastico(np + 1, fy / 1000.0, peso);
    materiales.leyes[np + 1].nombre = "RP-" + texto;
    materiales.EscribeMaterial(np + 1);
    materiales.DefineElastoplasticoEC(np + 1, fy / 1000.0, peso);
    materiales.leyes[np + 1].nombre = "EC-" + texto;
    materiales.EscribeMaterial(np + 1);
  }
  const auto relee_leyes = [&](const char* prefijo) {
    for (int n = 1; n <= np; ++n) {
      const parte& p = datos.partes[n];
      if (!p.es_chapa) continue;
      materiales.leyes[p.ley].nombre = prefijo + formatea_fijo(fy_ley(*this, n) / 1000.0, 0);
      materiales.LeeMaterial(p.ley);
    }
  };
  relee_leyes("RP-");

  TEnteros clases;
  int clase = ClasificaPlastico(1, clases, 0.0, 0.0, 0.0, false, curvatura, z_neutra);
  if (clase == 3) {
    relee_leyes("EC-");
    clase = ClasificaElastico(1, clases, 0.0, 0.0, 0.0, false, curvatura, z_neutra);
  }

  LeeArchivoSec(true, "", datos.tipo == "PMet", true);
  int parte_pesima = 0;
  return AplicaLimitesClase(clases, parte_pesima);
}

double TSeccion::CalculaEta(int n, const std::string& archivo_ndp, bool eae, bool eae_bis) {
  const double fy = fy_ley(*this, n) / 1000.0;
  if (!existe_fichero(archivo_ndp)) return 1.2;
  TArchivoTexto f;
  abre_lectura(f, archivo_ndp);
  cabecera_log(eae || eae_bis ? "[EAE 35.5.1]" : "[1993-1-5:2006 5.1]", f, "RUd.LOG");
  TReales resistencias, etas;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (contiene(linea, "EOCab")) break;
    const int igual = posicion("=", linea);
    if (igual == 0) continue;
    double eta = 0.0;
    if (!convierte_real(recorta(copia(linea, igual + 1, longitud(linea))), eta)) continue;
    // The key: the strength after "<" or ">" in the text before the "=".
    const std::string antes = copia(linea, 1, igual - 1);
    int signo = posicion("<", antes);
    if (signo == 0) signo = posicion(">", antes);
    if (signo == 0) continue;
    double clave = 0.0;
    if (!convierte_real(recorta(copia(antes, signo + 1, longitud(antes))), clave)) continue;
    resistencias.push_back(clave);
    etas.push_back(eta);
  }
  f.cierra();
  // A block without rows gives the value used without the file.
  if (resistencias.empty()) return 1.2;
  return interpola_tabla(resistencias, etas, fy);
}

void TSeccion::ListaAlmas(TEnteros& lista, double angulo_limite) {
  lista.clear();
  for (int n = 1; n <= datos.num_partes; ++n) {
    parte& p = datos.partes[n];
    const char16_t m = p.tipo_secundario;
    if (m == u'A' || m == u'a' || m == u'T' || m == u't') {
      lista.push_back(n);
      continue;
    }
    const bool acero = !p.material.empty() && (p.material[0] == 'S' || p.material[0] == 's');
    if (!p.es_chapa && !acero) continue;
    double ancho = 0.0, espesor = 0.0, angulo = 0.0;
    int lado_corto = 0, lado_largo = 0;
    calcula_dimensiones_chapa(p, ancho, espesor, lado_corto, lado_largo, angulo);
    // `angulo` is the direction of the long side measured from the z axis (0 .. 2 pi, by the
    // order of its points); a web is a plate whose long side is steeper than the limit from the
    // horizontal, whichever way its outline runs.
    const double desde_z = std::fmod(angulo, std::numbers::pi);
    const double inclinacion = std::fabs(std::numbers::pi / 2.0 - desde_z);
    if (inclinacion > angulo_limite) {
      lista.push_back(n);
      p.tipo_secundario = u'A';
    }
  }
}

void TSeccion::ClasificaAlas(TEnteros& inferiores, TEnteros& superiores, double angulo_limite) {
  TEnteros almas;
  ListaAlmas(almas, angulo_limite);
  inferiores.clear();
  superiores.clear();
  for (int n = 1; n <= datos.num_partes; ++n) {
    if (std::find(almas.begin(), almas.end(), n) != almas.end()) continue;
    const parte& p = datos.partes[n];
    const bool acero = !p.material.empty() && (p.material[0] == 'S' || p.material[0] == 's');
    if (!p.es_chapa && !acero) continue;
    double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
    CalculaLimitesParte(n, ymin, ymax, zmin, zmax);
    (zmax >= 0.0 ? superiores : inferiores).push_back(n);
  }
}
