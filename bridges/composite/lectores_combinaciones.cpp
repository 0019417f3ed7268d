// Load-case factors and combination tables of the deck model, from the job's CPA file.

#include "bridges/composite/lectores_combinaciones.hpp"

#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cp1252.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/tabla.hpp"

namespace {

// Fills the load-case and combination tables of the deck model from the CPA file. Each reader
// opens the file for itself, moves to its heading, reads and closes, so the readers can run in any
// order and leave no file position to one another; what they share is the global tables they
// overwrite. The combination families go through lee_tabla_combinacion and the factor lines
// through lee_coeficientes_hipotesis. MatLinea1a must hold its value before the factors are read.
// The tangential-stress reader takes the data file instead.
constexpr int kMaxBlancosLetras = 80;  // blanks a letter line may skip

[[noreturn]] void error_letras(const std::string& cab) {
  detiene_con_mensaje("Error en lectura de cabecera " + cab + " en " + TituloObra + ".CPA");
}

}  // namespace

void lee_tabla_combinacion(const std::string& cab, combinaciones_tablero& tabla) {
  TArchivoTexto f;
  abre_lectura_zir(f, ArchivoCpa);
  cabecera(cab, f, "RUD.LOG");
  const int n = f.lee_entero();
  // Checked before anything is stored, so a bad count leaves the table as it was. A shorter table
  // does not clear the rows above n: use them only up to numero.
  if (n < 0 || n > kMaxCombinacionesTablero) lanza_fuera_de_rango(n, 0, kMaxCombinacionesTablero);
  tabla.numero = n;
  for (int i = 1; i <= n; ++i) tabla.tipos[i] = static_cast<std::uint8_t>(f.lee_entero());
  f.salta_linea();
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= kNumHipotesisTablero; ++j) tabla.incluidas[i][j] = f.lee_entero() == 1;
    f.salta_linea();
    // Counts the blanks of the whole letter line, not those before one letter: fifteen letters
    // parted by single blanks spend 14, and the 80th blank stops the reading.
    int blancos = 0;
    for (int j = 1; j <= kNumHipotesisTablero; ++j) {
      std::string c;
      for (;;) {
        // A line that ends first would take its line break, and then the next line, as letters.
        if (f.fin_linea()) error_letras(cab);
        c = f.lee_caracter();
        if (c != " ") break;
        if (++blancos >= kMaxBlancosLetras) error_letras(cab);
      }
      tabla.codigos[i][j] = c.empty() ? U' ' : primer_caracter_utf8(c);
    }
    // Also drops whatever follows the fifteenth letter.
    f.salta_linea();
  }
  comprueba_lectura_zir(cab, f.nombre());
  f.cierra();
}

void lee_materiales_elu_els_zevu(const std::array<std::string, kNumHipotesisTablero>& cabeceras) {
  for (int i = 1; i <= kNumHipotesisTablero; ++i) {
    hipotesis_tablero& h = HipotesisTablero[i];
    TArchivoTexto f;
    abre_lectura_zir(f, ArchivoCpa);
    // The array counts from 0 and the load cases from 1. Opening the file again for each case lets
    // their blocks stand in any order.
    cabecera(cabeceras[static_cast<std::size_t>(i - 1)], f, "RUD.LOG");
    // The letter is the first character of the line.
    const std::string linea = f.lee_linea();
    h.letra = linea.empty() ? U' ' : primer_caracter_utf8(linea);
    cabecera("*ELU", f, "RUD.LOG");
    lee_coeficientes_hipotesis(f, h.elu, h.letra == U'P');
    // A file value of 1.5 becomes MatLinea1a itself, and 1.35 becomes 0.9 × MatLinea1a. The ELS
    // factors stay as read.
    if (i != 2) h.elu[2] = h.elu[2] / 1.5 * MatLinea1a;
    cabecera("*ELS", f, "RUD.LOG");
    lee_coeficientes_hipotesis(f, h.els, h.letra == U'P');
    f.cierra();
  }
  TArchivoTexto f;
  abre_lectura_zir(f, ArchivoCpa);
  cabecera("**NUMERO_VALORES_PROPIOS", f, "RUD.LOG");
  NumeroValoresPropios = f.lee_entero();
  f.salta_linea();
  f.cierra();
}

void lee_combinaciones_comprobacion_zevu() {
  lee_tabla_combinacion("**COMBINACION_TFLX", CombinacionesTFLX);
  lee_tabla_combinacion("**COMBINACION_TCOR", CombinacionesTCOR);
  lee_tabla_combinacion("**COMBINACION_INT", CombinacionesINT);
}

void lee_combinaciones_servicio_mx_zevu() {
  lee_tabla_combinacion("**COMBINACION_SVCP_MX", CombinacionesSVCP);
  lee_tabla_combinacion("**COMBINACION_SVFR_MX", CombinacionesSVFR);
  lee_tabla_combinacion("**COMBINACION_SVPP_MX", CombinacionesSVPP);
}

void lee_combinaciones_especiales_zevu() {
  lee_tabla_combinacion("**COMBINACION_ESPL", CombinacionesESPL);
  lee_tabla_combinacion("**COMBINACION_ESPL", CombinacionesESPL2);
  lee_tabla_combinacion("**COMBINACION_ECIM", CombinacionesECIM);
  lee_tabla_combinacion("**COMBINACION_ELUP", CombinacionesELUP);
}

void lee_coeficientes_hipotesis(TArchivoTexto& f, TablaFija<double, 1, 6>& c, bool con_sexto) {
  // A line "1.35 1.5 0 0.9 1" gives c[1] = 1.35, c[2] = 1.5, c[5] = 0, c[4] = 0.9 and c[3] = 1.
  static constexpr int kOrden[] = {1, 2, 5, 4, 3};
  for (int slot : kOrden) c[slot] = f.lee_real();
  c[6] = con_sexto ? f.lee_real() : 1.0;
  f.salta_linea();
}

std::array<double, 2> lee_tensiones_tangenciales(int cuantos, const std::string& registro) {
  TArchivoTexto f;
  abre_lectura_zir(f, ArchivoDatos);
  cabecera("**TENSIONES_TANGENCIALES_MIXTAS", f, registro);
  int n = 0;
  const TCampos c = separa_linea(f, n);
  const std::string mensaje = "Error al leer **TENSIONES_TANGENCIALES_MIXTAS";
  std::array<double, 2> valores{0.0, 0.0};
  // A missing field goes in as empty text, so it fails with the same message as a malformed one.
  // Values not asked for stay 0.
  for (int i = 1; i <= cuantos && i <= 2; ++i)
    lee_real(n >= i ? std::string_view(c[i]) : std::string_view(), valores[i - 1], mensaje);
  return valores;
}
