/*
 * Adds the construction-process stresses to the envelope stress tables and writes the summed,
 * checked rows to new files. A driver picks the instant, loads the shared global tables for it and
 * then runs the steel, concrete and reinforcement sums for each combination, envelope and model.
 * Each sum opens its stress table, creates its output and walks the points; the section routine
 * reads the MIN and MAX rows, adds the station's stresses and writes the result. Data passes from
 * the readers to the section routines through those global tables, so whatever was loaded last is
 * what gets added.
 */
#include "bridges/composite/comprobaciones/sumas_tensiones.hpp"

#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/comprobaciones/filas_resultados.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/comprobaciones/tablas_tensiones.hpp"
#include "bridges/composite/comprobaciones/tensiones_proceso.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/texto.hpp"

namespace {

constexpr int kMargen = 3;

// The leading empty entry comes out as a line holding just the margin. The titles are plain text,
// so their columns have to be kept in step by hand with the rows that the envelope writers print.
const std::vector<std::string> kCabeceraAcero = {
    "",
    "Barra  Pos.    Sig_sup   Sig_inf   Tau    Sig_co_sup   Sig_co_inf",
    "               [Kg/cm2]  [Kg/cm2] [Kg/cm2]  [Kg/cm2]     [Kg/cm2]"};
const std::vector<std::string> kCabeceraHormigon = {
    "                 Losa superior      Losa inferior       Capitel en pila  ",
    "Barra  Pos.    Sig_sup   Sig_inf  Sig_sup   Sig_inf    Sig_sup    Sig_inf",
    "               [Kg/cm2]  [Kg/cm2] [Kg/cm2]  [Kg/cm2]   [Kg/cm2]   [Kg/cm2]"};
const std::vector<std::string> kCabeceraArmadura = {
    "Barra  Pos.     Capa 1    Capa 2   Capa 3    Capa 4    Capa5     Capa6",
    "               [Kg/cm2]  [Kg/cm2] [Kg/cm2]  [Kg/cm2]  [Kg/cm2]  [Kg/cm2]"};

// Any value other than 0 selects the final instant, so tiempo is not checked here.
double instante(int tiempo) { return tiempo == 0 ? TiempoCargasMuertas : TiempoCalculoVasmo; }

// The start section maps to Der and the end section to Izq. Both the station lookup and the shear
// stress lookup go through this function, so the two refer to the same side of the point.
LadoPunto lado_de(bool inicio) { return inicio ? LadoPunto::Der : LadoPunto::Izq; }

void muestra(SalidaEstado* estado, const std::string& texto) {
  if (estado != nullptr) estado->muestra_estado(texto);
}

void muestra_seccion(const std::string& material, int n) {
  muestra(salida_estado_principal(), material + " - Sección: " + entero_a_texto(n));
}

// The I/O result is fetched straight after the failed open, before another file operation can
// replace it.
void abre_tabla(TArchivoTexto& f, const std::string& nombre) {
  f.asigna(nombre);
  if (!f.abre_lectura()) throw ErrorES(resultado_es(), nombre);
}

// Creates the summed file and writes its head: every line after the margin, then the rule.
void crea_suma(TArchivoTexto& f, const std::string& nombre,
               const std::vector<std::string>& cabecera) {
  f.asigna(nombre);
  if (!f.crea()) throw ErrorES(resultado_es(), nombre);
  for (const std::string& linea : cabecera) {
    escribe_blancos(f, kMargen);
    f.escribe_linea(linea);
  }
  escribe_blancos(f, kMargen);
  subraya_linea(f, kMargen);
}

// Every section of every point, start then end, through `seccion`.
template <class Seccion>
void recorre_secciones(const char* material, Seccion seccion) {
  const int p = numero_puntos_calculo();
  for (int n = 1; n <= p; ++n) {
    muestra_seccion(material, n);
    seccion(n, true);
    seccion(n, false);
  }
}

// The Vasmo concrete part added to each pair of a row with `pares` pairs.
int parte_vasmo_par(int pares, int par) {
  // Rows are the number of pairs and columns the pair, both shifted to start at 0. With two pairs,
  // pair 1 gives kPartes[1][0] = 2 and pair 2 gives part 1; with three, pair 3 gives part 2. The
  // zeros fill pairs the row does not have: 0 is no valid part, as the parts of
  // TensionesHormigonPC start at 1.
  static const int kPartes[3][3] = {{1, 0, 0}, {2, 1, 0}, {3, 1, 2}};
  return kPartes[pares - 1][par - 1];
}

void suma_tensiones_tiempo(SalidaEstado* estado, int tiempo) {
  const double t = instante(tiempo);
  lee_tensiones_acero_vasmo(true, t);
  // Shears and concrete stresses come from the uncracked model whatever the case, so one load
  // before the loop serves all the cases. The shear stress calculation receives no instant, so it
  // has to follow the reading of the shears for this one.
  lee_cortantes_vasmo(t);
  calcula_tension_tangencial_vasmo();
  lee_tensiones_hormigon_vasmo(t);
  lee_tensiones_armadura_vasmo(true, t);

  static const char* const kCombinacion[] = {"FR", "PP", "CP"};
  static const char* const kEnvolvente[] = {"My", "Vz"};
  for (int combinacion = 1; combinacion <= 3; ++combinacion)
    for (int envolvente = 1; envolvente <= 2; ++envolvente)
      for (const bool fisurado : {true, false}) {
        const std::string final = tiempo == 0 ? (combinacion == 3 ? "Tiempo 0." : "Tiempo 0")
                                              : "Tiempo inf.";
        muestra(estado, std::string("Mensaje: Sumando tensiones... Env: ") +
                            kEnvolvente[envolvente - 1] +
                            " / Comb:" + kCombinacion[combinacion - 1] + " / " +
                            (fisurado ? "Fisurado" : "No fisurado") + " / " + final);
        suma_tensiones_acero(combinacion, envolvente, fisurado, tiempo);
        suma_tensiones_hormigon(combinacion, envolvente, fisurado, tiempo);
        suma_tensiones_armadura(combinacion, envolvente, fisurado, tiempo);
      }
}

}  // namespace

void suma_tensiones_tiempo_cero(SalidaEstado* estado) { suma_tensiones_tiempo(estado, 0); }

void suma_tensiones_tiempo_infinito(SalidaEstado* estado) { suma_tensiones_tiempo(estado, 1); }

// The shear stresses are not computed here: TensionTangencialVasmo must already hold those of the
// same instant, as suma_tensiones_tiempo arranges.
void suma_tensiones_acero(int combinacion, int envolvente, bool fisurado, int tiempo) {
  std::string nombre_tabla, nombre_suma;
  obten_nombres_tensiones_acero(combinacion, envolvente, fisurado, tiempo, nombre_tabla,
                                nombre_suma);
  // Both models share TensionesAceroPC and the driver alternates between them, so without this
  // reading a case would add the stresses of the model used before it.
  lee_tensiones_acero_vasmo(fisurado, instante(tiempo));
  TArchivoTexto tabla, suma;
  // Opening the table first means that a missing one throws before the summed file is created.
  abre_tabla(tabla, nombre_tabla);
  crea_suma(suma, nombre_suma, kCabeceraAcero);
  recorre_secciones("Acero", [&](int n, bool inicio) {
    suma_tensiones_acero_seccion(tabla, nombre_tabla, suma, combinacion, n, inicio);
  });
  tabla.cierra();
  suma.cierra();
}

// Nothing here ties TensionesHormigonPC to tiempo: the caller must have loaded it for the same
// instant, or the sums mix two times.
void suma_tensiones_hormigon(int combinacion, int envolvente, bool fisurado, int tiempo) {
  std::string nombre_tabla, nombre_suma;
  obten_nombres_tensiones_hormigon(combinacion, envolvente, fisurado, tiempo, nombre_tabla,
                                   nombre_suma);
  TArchivoTexto tabla, suma;
  abre_tabla(tabla, nombre_tabla);
  crea_suma(suma, nombre_suma, kCabeceraHormigon);
  recorre_secciones("Hormigón", [&](int n, bool inicio) {
    suma_tensiones_hormigon_seccion(tabla, nombre_tabla, suma, combinacion, n, inicio);
  });
  tabla.cierra();
  suma.cierra();
}

void suma_tensiones_armadura(int combinacion, int envolvente, bool fisurado, int tiempo) {
  std::string nombre_tabla, nombre_suma;
  obten_nombres_tensiones_armadura(combinacion, envolvente, fisurado, tiempo, nombre_tabla,
                                   nombre_suma);
  // The reinforcement table is also shared by the two models and is reloaded for the same reason
  // as the steel one.
  lee_tensiones_armadura_vasmo(fisurado, instante(tiempo));
  TArchivoTexto tabla, suma;
  abre_tabla(tabla, nombre_tabla);
  crea_suma(suma, nombre_suma, kCabeceraArmadura);
  recorre_secciones("Arm. Pasiva", [&](int n, bool inicio) {
    suma_tensiones_armadura_seccion(tabla, suma, n, inicio);
  });
  tabla.cierra();
  suma.cierra();
}

void suma_tensiones_acero_seccion(TArchivoTexto& tabla, const std::string& nombre_tabla,
                                  TArchivoTexto& suma, int combinacion, int n, bool inicio) {
  TFilaTensionesAcero minimos(0.0), maximos(0.0);
  lee_filas_tensiones_acero(tabla, nombre_tabla, n, inicio, minimos, maximos);
  const int s = estacion_vasmo_punto(n, lado_de(inicio));
  const double tau = TensionTangencialVasmo[n][lado_de(inicio)];
  // Adding one value to both rows shifts the envelope without changing its width: with −20 from
  // the process, a range of −50 to 80 becomes −70 to 60.
  for (TFilaTensionesAcero* fila : {&minimos, &maximos}) {
    (*fila)[1] += TensionesAceroPC[s][1];
    (*fila)[2] += TensionesAceroPC[s][2];
    (*fila)[3] += tau;
  }
  TComprobacionAcero correcto;
  // The check runs on the summed stresses, so it must stay after the additions. It takes the
  // maxima before the minima, the reverse of the concrete check, and as both rows have the same
  // type a swap would compile unnoticed.
  comprueba_tensiones_acero(combinacion, correcto, maximos, minimos);
  escribe_envolvente_acero(suma, n, inicio, correcto, minimos, maximos);
}

void suma_tensiones_hormigon_seccion(TArchivoTexto& tabla, const std::string& nombre_tabla,
                                     TArchivoTexto& suma, int combinacion, int n, bool inicio) {
  TFilaTensionesHormigon minimos, maximos;
  bool losa_inferior = false, cartela = false;
  lee_filas_tensiones_hormigon(tabla, nombre_tabla, n, inicio, minimos, maximos, losa_inferior,
                               cartela);
  // The haunch flag decides first: it gives three pairs even when losa_inferior is false. With
  // neither flag set, just the first pair receives process stresses.
  const int pares = cartela ? 3 : (losa_inferior ? 2 : 1);
  const int s = estacion_vasmo_punto(n, lado_de(inicio));
  for (int par = 1; par <= pares; ++par) {
    const auto& vasmo = TensionesHormigonPC[s][parte_vasmo_par(pares, par)];
    for (TFilaTensionesHormigon* fila : {&minimos, &maximos}) {
      (*fila)[par][1] += vasmo[1];
      (*fila)[par][2] += vasmo[2];
    }
  }
  TComprobacionHormigon compresion, traccion;
  comprueba_tensiones_hormigon(combinacion, minimos, maximos, compresion, traccion);
  escribe_envolvente_hormigon(suma, n, inicio, minimos, maximos, compresion, traccion);
}

void suma_tensiones_armadura_seccion(TArchivoTexto& tabla, TArchivoTexto& suma, int n,
                                     bool inicio) {
  lista_tensiones_armadura lista_min, lista_max;
  lee_filas_tensiones_armadura(tabla, n, inicio, lista_min, lista_max);
  const int s = estacion_vasmo_punto(n, lado_de(inicio));
  TFilaTensionesArmadura minimos(0.0), maximos(0.0);
  for (int capa = 1; capa <= kCapasArmaduraFila; ++capa) {
    const double vasmo = TensionesArmaduraPC[s][capa];
    // A list may hold fewer layers than the row. With numero = 2, layers 3 and above take 0 from
    // the table and keep the process stress alone, and the list is not read past its count. The
    // two lists are tested separately because their counts may differ.
    minimos[capa] = (capa <= lista_min.numero ? lista_min.valores[capa] : 0.0) + vasmo;
    maximos[capa] = (capa <= lista_max.numero ? lista_max.valores[capa] : 0.0) + vasmo;
  }
  escribe_envolvente_armadura(suma, n, inicio, minimos, maximos);
}
