delete Customers from /*k*/ Customers/*k*/ where City = "Rome";
