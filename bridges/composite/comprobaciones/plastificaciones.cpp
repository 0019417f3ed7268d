// Local plastification: the eight runs of listing and chart, and the envelopes of the charts.
//
// The summed files are read line by line: the rows of a block are taken as text from a fixed
// character, and only the point number of the steel bending block is read as a number.

#include "bridges/composite/comprobaciones/plastificaciones.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/tablas_tensiones.hpp"
#include "bridges/composite/lectura_seccion_calculo.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace {

constexpr double kAlfaFrecuente = 0.75;
constexpr double kAlfaPocoProbable = 0.90;
constexpr int kEnvolventeMomento = 1;
constexpr int kEnvolventeCortante = 2;
constexpr int kCabezaSuma = 4;
constexpr int kModuloListado = 10;
constexpr int kSangriaCabecera = 5;
// A MIN row: point (up to the first blank after it), side label and row label; the other rows
// are taken from the character after their 15-character label.
constexpr int kEtiqueta = 5;
constexpr int kEtiquetaFila = 15;
// The extreme values calcula_maximo_minimo starts from.
constexpr double kInicioMaximo = -1000000.0;
constexpr double kInicioMinimo = 1000000.0;
// x, maximum, minimum, limit and negated limit, as escribe_plastificaciones_locales writes them
// and the envelope reads them back.
constexpr int kValoresDpl = 5;

constexpr const char* kColumnasDpl = "[x,sMax,sMin MPa]";
constexpr const char* kColumnasEnvolvente = "[x,sMaxEnv,sMinEnv,sMaxLim,sMinLim MPa]";

void muestra_estado(SalidaEstado* estado, const std::string& texto) {
  if (estado != nullptr) estado->muestra_estado("Mensaje: " + texto);
}

// The next line, which must be there (a file that ends early: error 100).
std::string linea_fila(TArchivoTexto& f) {
  if (f.fin_archivo()) throw ErrorES(100, f.nombre());
  return f.lee_linea();
}

// The two rows of a block after their labels; the block's empty line is skipped.
void lee_bloque(TArchivoTexto& f, std::string& min, std::string& max) {
  min = copia_desde(linea_fila(f), kEtiquetaFila + 1);
  max = copia_desde(linea_fila(f), kEtiquetaFila + 1);
  f.salta_linea();
}

// The steel bending block: the point and side of the MIN row, the rows after their labels.
void lee_bloque_principal(TArchivoTexto& f, int& punto, LadoPunto& lado, std::string& min,
                          std::string& max) {
  // When the point number ends in character 5, i stops at 6, the side is read from characters 6 to
  // 10 and the stresses start at 16. A six-digit point ending in character 6 moves all of it one
  // character on, so this row is measured from the end of the number.
  const std::string linea = linea_fila(f);
  const int l = longitud(linea);
  int i = 1;
  while (i <= l && caracter(linea, i) == " ") ++i;
  const int inicio = i;
  while (i <= l && caracter(linea, i) != " ") ++i;
  if (!convierte_entero(copia(linea, inicio, i - inicio), punto)) throw ErrorES(106, f.nombre());
  // Any label other than "ini" counts as the end side.
  lado = quita_blancos_texto(copia(linea, i, kEtiqueta)) == "ini" ? LadoPunto::Der : LadoPunto::Izq;
  min = copia_desde(linea, i + 2 * kEtiqueta);
  max = copia_desde(linea_fila(f), kEtiquetaFila + 1);
  f.salta_linea();
}

void abre_suma(TArchivoTexto& f, const std::string& nombre) {
  f.asigna(nombre);
  if (!f.abre_lectura()) throw ErrorES(resultado_es(), nombre);
}

// The two comparison stresses at the end of a steel row.
void comparaciones_fila(const std::string& fila, const TArchivoTexto& f, double& superior,
                        double& inferior) {
  if (!lee_dos_ultimos_reales(fila, superior, inferior)) throw ErrorES(106, f.nombre());
}

// The five numbers of a chart line.
std::array<double, kValoresDpl> lee_fila_dpl(TArchivoTexto& f) {
  const std::string linea = linea_fila(f);
  int n = 0;
  // Fields are numbered from 1, hence the i + 1 below; those beyond the fifth are ignored.
  TCampos campos;
  separa_campos(linea, ' ', n, campos);
  std::array<double, kValoresDpl> v{};
  if (n < kValoresDpl) throw ErrorES(106, f.nombre());
  for (int i = 0; i < kValoresDpl; ++i)
    if (!convierte_real(campos[i + 1], v[i])) throw ErrorES(106, f.nombre());
  return v;
}

}  // namespace

void obten_nombre_plastificaciones(int combinacion, int tiempo, bool fisurado,
                                   std::string& nombre) {
  // Combination 1, time 0 and a cracked section give BaseObra + "F.PF0"; 2, 1 and uncracked give
  // "N.PPI". genera_envolvente_plastificacion builds the same names on its own, so both must
  // change together.
  const std::string c = combinacion == 1 ? "F" : combinacion == 2 ? "P" : "";
  nombre = BaseObra + (fisurado ? "F" : "N") + ".P" + c + (tiempo == 0 ? "0" : "I");
}

bool lee_dos_ultimos_reales(std::string_view texto, double& primero, double& segundo) {
  int n = 0;
  TCampos campos;
  separa_campos(texto, ' ', n, campos);
  int i = n;
  double ultimo = 0.0;
  bool ok = false;
  // Walks back from the end past fields that are not numbers. "12.5 30.2 x" gives 12.5 and 30.2,
  // while "12.5 x 30.2" fails, since the field just before the last number must be a number too.
  // The outputs are set only on success.
  while (i >= 1 && !ok) {
    lee_real_flag(campos[i], ultimo, ok);
    if (!ok) --i;
  }
  if (i < 2) return false;
  double anterior = 0.0;
  lee_real_flag(campos[i - 1], anterior, ok);
  if (!ok) return false;
  primero = anterior;
  segundo = ultimo;
  return true;
}

// The results are the true extremes as long as the stresses stay between the two starting values,
// −1000000 and 1000000.
void calcula_maximo_minimo(const std::array<double, 8>& valores, double& maximo, double& minimo) {
  maximo = kInicioMaximo;
  minimo = kInicioMinimo;
  for (double v : valores) {
    maximo = std::max(maximo, v);
    minimo = std::min(minimo, v);
  }
}

// Walks four sum files in step, one block of each per end section. Steel and concrete rows go to
// the listing as text; only the last two numbers of the steel rows are parsed, for the chart.
void escribe_plastificaciones_locales(int combinacion, int tiempo, bool fisurado) {
  std::string tabla, acero_my, acero_vz, hormigon_my, hormigon_vz, nombre;
  obten_nombres_tensiones_acero(combinacion, kEnvolventeMomento, fisurado, tiempo, tabla, acero_my);
  obten_nombres_tensiones_acero(combinacion, kEnvolventeCortante, fisurado, tiempo, tabla,
                                acero_vz);
  obten_nombres_tensiones_hormigon(combinacion, kEnvolventeMomento, fisurado, tiempo, tabla,
                                   hormigon_my);
  obten_nombres_tensiones_hormigon(combinacion, kEnvolventeCortante, fisurado, tiempo, tabla,
                                   hormigon_vz);
  obten_nombre_plastificaciones(combinacion, tiempo, fisurado, nombre);
  lee_caracteristicas_materiales_posproceso(FyAcero, GammaAcero, ModuloAcero);
  // The division brings FyAcero to MPa, the unit of the chart. A yield stress of 355 MPa gives
  // 0.75·355 = 266.25 for combination 1 and 0.90·355 = 319.5 otherwise.
  const double limite =
      (combinacion == 1 ? kAlfaFrecuente : kAlfaPocoProbable) * FyAcero / kKgcm2PorMpa;

  TArchivoTexto dpl;
  crea_archivo(dpl, nombre + ".DPL");
  dpl.escribe_linea(kColumnasDpl);

  // All four sums are opened before the listing is created, so a missing one throws while an
  // earlier listing is still in place; the chart has by then been started anew.
  TArchivoTexto am, av, hmy, hvz;
  abre_suma(am, acero_my);
  abre_suma(av, acero_vz);
  abre_suma(hmy, hormigon_my);
  abre_suma(hvz, hormigon_vz);
  TArchivoTexto lst;
  lst.asigna(nombre);
  if (!lst.crea()) throw ErrorES(resultado_es(), nombre);
  escribe_cabecera_listado(lst, TituloProyecto, kModuloListado, kSangriaCabecera);
  escribe_cabecera_plastificaciones_locales(lst, combinacion, tiempo, fisurado);
  for (TArchivoTexto* f : {&am, &av, &hmy, &hvz}) f->salta_lineas(kCabezaSuma);

  // 4 + 8 + 3 + 3 + 5 = 23 characters stand before the stresses of the Mmin row, so the concrete
  // row starts right under them.
  const std::string sangria(23, ' ');
  double x = 0.0;
  const int secciones = 2 * numero_puntos_calculo();
  for (int k = 1; k <= secciones; ++k) {
    int n = 0;
    LadoPunto lado = LadoPunto::Der;
    std::string s1, s2, s3, s4, h1, h2, h3, h4;
    // Only this file says which section the block belongs to. The labels of the other three are
    // dropped unread, so all four must list the sections in the same order.
    lee_bloque_principal(am, n, lado, s1, s2);
    lee_bloque(av, s3, s4);
    lee_bloque(hmy, h1, h2);
    lee_bloque(hvz, h3, h4);

    const bool primero = indice_punto_vano(n) == 1 && lado == LadoPunto::Der;
    lst.escribe_linea((primero ? formatea_fijo(vano_punto(n), 0, 4) : std::string(4, ' ')) +
                      formatea_fijo(abscisa_local_punto(n, lado), 2, 8) + "   " +
                      (lado == LadoPunto::Der ? "der" : "izq") + " Mmin" + s1);
    lst.escribe_linea(sangria + h1);
    lst.escribe_linea("                   Mmax" + s2);
    lst.escribe_linea(sangria + h2);
    lst.escribe_linea();
    lst.escribe_linea("                   Vmin" + s3);
    lst.escribe_linea(sangria + h3);
    lst.escribe_linea("                   Vmax" + s4);
    lst.escribe_linea(sangria + h4);
    lst.escribe_linea();

    // Two comparison stresses from each steel row, in the order Mmin, Mmax, Vmin, Vmax, so the
    // chart gets the extremes over both the bending and the shear envelope.
    std::array<double, 8> v{};
    comparaciones_fila(s1, am, v[0], v[1]);
    comparaciones_fila(s2, am, v[2], v[3]);
    comparaciones_fila(s3, av, v[4], v[5]);
    comparaciones_fila(s4, av, v[6], v[7]);
    double maximo = 0.0, minimo = 0.0;
    calcula_maximo_minimo(v, maximo, minimo);
    // A negated limit such as -266.250 takes 8 of its 10 characters, which leaves the blank that
    // lee_fila_dpl needs to split the row.
    escribe_fila_dpl(dpl, x, {maximo / kKgcm2PorMpa, minimo / kKgcm2PorMpa, limite}, 10, 3,
                     formatea_fijo(-limite, 3, 10));
    // Odd k is the start side, provided the sums alternate start and end. x moves on only after
    // it, so steps of 2 m give 0, 2, 2, 4.
    if (k % 2 == 1) x += LongitudVano[vano_punto(n)] / DivisionesVano;
  }
  for (TArchivoTexto* f : {&am, &av, &hmy, &hvz}) f->cierra();
  lst.cierra();
  dpl.cierra();
}

void genera_envolvente_plastificacion(char combinacion) {
  const std::string c(1, combinacion);
  TArchivoTexto salida;
  crea_archivo_dpl(salida, BaseObra + ".P" + c + ".DPL", kColumnasEnvolvente);
  std::array<TArchivoTexto, 4> entradas;
  const std::array<std::string, 4> nombres = {"N.P" + c + "0", "F.P" + c + "0", "N.P" + c + "I",
                                              "F.P" + c + "I"};
  for (int i = 0; i < 4; ++i) {
    abre_lectura_zir(entradas[i], BaseObra + nombres[i] + ".DPL");
    entradas[i].salta_linea();
  }
  // The charts are line-aligned: a chart that ends before the first one is an error, not zeros.
  while (!entradas[0].fin_archivo()) {
    // Restarted for each row. Maxima of 120, 150, 90 and 140 give 150; minima of −80, −60, −110
    // and −70 give −110.
    double maximo = kInicioMaximo, minimo = kInicioMinimo;
    std::array<double, kValoresDpl> fila{};
    for (TArchivoTexto& f : entradas) {
      fila = lee_fila_dpl(f);
      maximo = std::max(maximo, fila[1]);
      minimo = std::min(minimo, fila[2]);
    }
    // fila now holds the row of the last chart, so x and the limits come from that one; this works
    // because the four charts are written for the same points and the same combination.
    escribe_fila_dpl(salida, fila[0], {maximo, minimo, fila[3]}, 10, 3,
                     formatea_fijo(fila[4], 3, 10));
  }
  for (TArchivoTexto& f : entradas) f.cierra();
  salida.cierra();
}

void genera_resultados_plastificaciones_locales(SalidaEstado* estado) {
  muestra_estado(estado, "Generando archivos de resultados de plastificaciones locales");
  // The four charts of a combination, for both times and both section states, must be written
  // before the envelope is built from them. The letter paired with each number must be the one
  // obten_nombre_plastificaciones uses.
  for (const auto& [combinacion, letra] : {std::pair{1, 'F'}, std::pair{2, 'P'}}) {
    escribe_plastificaciones_locales(combinacion, 0, true);
    escribe_plastificaciones_locales(combinacion, 0, false);
    escribe_plastificaciones_locales(combinacion, 1, true);
    escribe_plastificaciones_locales(combinacion, 1, false);
    genera_envolvente_plastificacion(letra);
  }
}
