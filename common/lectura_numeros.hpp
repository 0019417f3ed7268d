#pragma once
// Reading numbers from fields with a fixed failure policy (halt, flag, warning or default), the
// locale helpers, rounding and tolerant comparison, display formatting and the reinforcement
// notation of the drawing programs.

#include <string>
#include <string_view>

// Decimal separator detected from the locale: 0 until detecta_separador_decimal has run.
extern char32_t SeparadorDecimal;
// The program's own format settings, used by the conversions that take explicit settings.
struct TAjustesFormato {
  char separador_decimal = '.';
  char separador_miles = ',';
};
extern TAjustesFormato AjustesFormato;
// Both back to their values at start (tests).
void reinicia_separadores();

void lee_real(std::string_view texto, double& valor, const std::string& mensaje);
void lee_real_flag(std::string_view texto, double& valor, bool& ok);
void lee_real_defecto(std::string_view texto, double& valor, bool& ok, double defecto);
void lee_real_aviso(std::string_view texto, double& valor, const std::string& mensaje, bool& ok);
void lee_entero(std::string_view texto, int& valor, const std::string& mensaje);
void lee_entero_flag(std::string_view texto, int& valor, bool& ok);
void lee_entero_aviso(std::string_view texto, int& valor, const std::string& mensaje, bool& ok);
void lee_entero_defecto(std::string_view texto, int defecto, int& valor, bool& ok);

char32_t detecta_separador_decimal();
double convierte_real_local(std::string_view texto, double defecto);
std::string adapta_separador_decimal(std::string_view texto);

double redondea_entero(double x);
double redondea_decimales(int n, double x);
double redondea_decimales_exceso(int n, double x);
bool compara_valores(std::string_view operador, double a, double b, double tolerancia);

std::string formatea_real(int n, int d, double x);
// Writes the pair into the texts of two edit boxes.
void muestra_par_en_edits(std::string& texto1, std::string& texto2, double valor1, double valor2);
void interpreta_notacion_armadura(std::string_view texto, double& valor, int& n1, int& d1,
                                  double& s1, int& n2, int& d2, double& s2);
