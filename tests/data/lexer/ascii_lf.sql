select a, b -- no byte-order mark, LF line ends
  from t where x = 'y' and [z] = "w";
