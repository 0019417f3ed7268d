// Layout checks of the passive reinforcement blocks of the deck data file.

#include "drawings/decks/reinforcement/comprobaciones_armadura_tablero.hpp"

#include <cmath>
#include <functional>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Lines of the checked blocks are fixed-format texts of at most this many characters.
constexpr int kLargoLineaComprobada = 25;
// The report lines are cut to this many characters.
constexpr int kLargoInforme = 60;

// One finding: the block header, then what is wrong, in the red font.
void informa_par_comprobacion(const std::string& cabecera, const std::string& texto) {
  fija_color_memo_menu(kRojoMemoTablero);
  escribe_mensaje_menu(cabecera);
  escribe_mensaje_menu(texto);
}

std::string lee_linea_comprobada(TArchivoTexto& f) {
  return copia(f.lee_linea(), 1, kLargoLineaComprobada);
}

// The character after the blank at `blanco` (1-based); "" when there is no such blank.
std::string tras_blanco(const std::string& linea, int blanco) {
  return blanco == 0 ? std::string() : caracter(linea, blanco + 1);
}

// Opens ArchivoDatos, finds `cabecera`, reads the count on the line after it and hands the open
// file to `recorre` with that count; then closes it and reports a pending I/O error under the
// header. A missing block is reported as header + "No EXISTE"; nothing else is read.
void recorre_bloque_comprobado(const std::string& cabecera,
                               const std::function<void(TArchivoTexto&, int)>& recorre) {
  TArchivoTexto f;
  f.asigna(ArchivoDatos);
  if (!f.abre_lectura()) {
    muestra_error_io_tablero(cabecera);
    return;
  }
  try {
    busca_cabecera_tablero_planos(cabecera, f);
    bool existe = false;
    existe_cabecera_en_fichero(cabecera, existe, ArchivoDatos);
    if (!existe) {
      informa_par_comprobacion(cabecera, "No EXISTE");
      f.cierra();
      return;
    }
    // The count is written as a real (the readers round it to the nearest integer).
    double valor = 0.0;
    bool ok = false;
    lee_real_flag(recorta(lee_linea_comprobada(f)), valor, ok);
    if (!ok || !std::isfinite(valor) || std::fabs(valor) > 1e9) {
      fija_error_es(106);  // a count that is not a number: the invalid-format read error
    } else {
      recorre(f, static_cast<int>(std::lround(valor)));
    }
  } catch (const ErrorES& e) {
    fija_error_es(e.codigo());
  }
  f.cierra();
  muestra_error_io_tablero(cabecera);
}

void comprueba_situacion(const std::string& cabecera) {
  recorre_bloque_comprobado(cabecera, [&](TArchivoTexto& f, int cuenta) {
    std::string anterior;
    for (int i = 1; i <= cuenta; ++i) {
      const bool al_final = f.fin_archivo();
      const std::string linea = lee_linea_comprobada(f);
      const std::string letra = caracter(linea, 1);
      if (i == 1) anterior = letra;
      comprueba_codigo_tipologia(cabecera, anterior, letra);
      anterior = letra;
      if (al_final) break;  // the block ends the file: the missing lines are reported once
      const int blanco1 = posicion(" ", linea);
      const int blanco2 = blanco1 == 0 ? 0 : posicion_desde(" ", linea, blanco1 + 1);
      comprueba_espacios_texto_armado(linea, tras_blanco(linea, blanco1), letra, cabecera);
      comprueba_espacios_texto_armado(linea, tras_blanco(linea, blanco2), letra, cabecera);
    }
  });
}

// Both values as written with four decimals, in ten-thousandths (exact integer comparison).
long long diezmilesimas(double x) { return std::llround(x * 10000.0); }

}  // namespace

void comprueba_espacios_texto_armado(const std::string& linea, const std::string& caracter,
                                     const std::string& letra, const std::string& cabecera) {
  if (caracter != " ") return;
  std::string texto = "Sobran espacios intermedios. Texto: " + copia(linea, 1, 20);
  if (letra != "*") texto += " Letra " + letra;
  informa_par_comprobacion(cabecera, copia(texto, 1, kLargoInforme));
}

void comprueba_codigo_tipologia(const std::string& cabecera, const std::string& letra_anterior,
                                const std::string& letra) {
  if (letra.size() == 1 && letra[0] >= 'A' && letra[0] <= 'Z') return;
  // The stored message has the character of code 130 where "é" belongs.
  informa_par_comprobacion(
      cabecera,
      copia("faltan o sobran renglones despu\u201As de la letra: " + letra_anterior, 1,
            kLargoInforme));
}

void comprueba_tipologia_secc_transversal(bool /*interruptor*/) {
  const std::string cabecera = kCabeceraTipologiaTransversal;
  constexpr int kGruposPorTipologia = 6;
  recorre_bloque_comprobado(cabecera, [&](TArchivoTexto& f, int cuenta) {
    std::string anterior;
    for (int i = 1; i <= cuenta; ++i) {
      const bool al_final = f.fin_archivo();
      const std::string letra = caracter(lee_linea_comprobada(f), 1);
      if (i == 1) anterior = letra;
      comprueba_codigo_tipologia(cabecera, anterior, letra);
      anterior = letra;
      if (al_final) break;  // the block ends the file: the missing lines are reported once
      for (int g = 1; g <= kGruposPorTipologia && !f.fin_archivo(); ++g) {
        const std::string linea = lee_linea_comprobada(f);
        comprueba_espacios_texto_armado(linea, tras_blanco(linea, posicion(" ", linea)), letra,
                                        cabecera);
      }
    }
  });
}

void comprueba_situacion_secc_transversal() {
  comprueba_situacion(kCabeceraSituacionTransversal);
}

void comprueba_situacion_secc_riostra() { comprueba_situacion(kCabeceraSituacionRiostra); }

void comprueba_bloque_armadura_longitudes(const std::string& cabecera,
                                          const Reg_LucesTablero& luces) {
  double total = 0.0;
  bool leido = false;
  recorre_bloque_comprobado(cabecera, [&](TArchivoTexto& f, int cuenta) {
    leido = true;
    for (int i = 1; i <= cuenta && !f.fin_archivo(); ++i) {
      const std::string linea = lee_linea_comprobada(f);
      const int blanco1 = posicion(" ", linea);
      comprueba_espacios_texto_armado(linea, tras_blanco(linea, blanco1), "*", cabecera);
      // mark, diameter word, length: the length is the whole field after the diameter's blank
      const std::string resto = copia_desde(linea, blanco1 + 1);
      const int blanco2 = posicion(" ", resto);
      const std::string texto_longitud =
          blanco2 == 0 ? std::string() : copia_desde(resto, blanco2 + 1);
      double longitud = 0.0;
      bool ok = false;
      lee_real_defecto(texto_longitud, longitud, ok, 0.0);
      if (!ok || !std::isfinite(longitud)) longitud = 0.0;
      comprueba_espacios_texto_armado(linea, caracter(texto_longitud, 1), "*", cabecera);
      total += longitud;
    }
  });
  if (!leido) return;

  const double luz = luces.longitud_total;
  const long long t = diezmilesimas(total);
  const long long d = diezmilesimas(luz);
  const std::string valores = formatea_fijo(total, 4) + "  Luz total " + formatea_fijo(luz, 4);
  if (t < d) {
    borra_memo_menu();
    informa_par_comprobacion(cabecera,
                             copia("Suma total longitudes: " + valores, 1, kLargoInforme));
  } else if (t - d >= 1000) {
    borra_memo_menu();
    informa_par_comprobacion(cabecera,
                             copia("Error: total longitudes: " + valores, 1, kLargoInforme));
  }
}
